// Form1, the input window: the 45 boxes of one calculation, the notes, the
// designer credit and the buttons Compute, Clear and Exit. It opens filled
// with the worked example. Compute and Exit are handed on as signals; Clear
// is the window's own business.
#pragma once

#include "calc/input_boxes.h"

#include <QString>
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace settlement::ui {

class InputWindow : public QWidget {
    Q_OBJECT

public:
    explicit InputWindow(QWidget* parent = nullptr);

    // Box TextN, N = 1 to 45 (calc/input_boxes.h says which is which).
    QLineEdit* box(int number) const;
    QString boxText(int number) const;

    // Compute, Clear and Exit (Command1, Command2 and Command3 of the form).
    QPushButton* computeButton() const { return compute_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* exitButton() const { return exit_; }

    // Empties all 45 boxes and changes nothing else.
    void clearBoxes();

Q_SIGNALS:
    void computeRequested();
    // Exit, or the close box of the title bar.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBasicDataFrame();
    void buildFoundationFrame();
    void buildNotesFrame();
    void buildSoilTable();
    // Makes box TextN, with its start-up text, at the given place in parent.
    void placeBox(QWidget* parent, int number, int left, int top, int width);
    void buildCreditAndButtons();
    void setTabOrder();

    std::array<QLineEdit*, kInputBoxes> boxes_{};
    QPushButton* compute_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace settlement::ui
