// Form2, the results window: the result table ListView1, the total box Text1
// and the buttons Back and Exit. The front end fills it; Back and Exit are
// handed on as signals.
#pragma once

#include "ui/result_rows.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace settlement::ui {

class ResultsWindow : public QWidget {
    Q_OBJECT

public:
    explicit ResultsWindow(QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QLineEdit* totalBox() const { return total_; }

    // Inserts a row of twelve texts at position (0 = the first row); a
    // position past the end appends.
    void insertRow(int position, const RowTexts& texts);
    void removeAllRows();
    void setTotalText(const QString& text);

Q_SIGNALS:
    // Back, or the close box of the title bar.
    void backRequested();
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTreeWidget* list_ = nullptr;
    QLineEdit* total_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace settlement::ui
