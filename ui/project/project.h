// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation as a file. Keeps which file the boxes of the input window
// came from or were last saved to and whether they have changed since, shows
// both in the window's caption, and carries out 新建, 打开…, 最近打开的文件,
// 保存 and 另存为…. Nothing typed is lost: before the boxes are replaced or the
// program ends with unsaved changes, the user is asked whether to save them.
// The files are the input files of settlement-cli (presentation/files/input_file.h),
// written atomically.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/code_method/code_method_input.h"
#include "calc/consolidation/consolidation_input.h"
#include "calc/input_boxes.h"
#include "calc/input_texts.h"
#include "calc/plan/plan_input.h"

#include "presentation/files/atomic_file.h"
#include "presentation/report/project_info.h"
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QWidget;

namespace settlement::ui {

class InputWindow;

// The dialogs the commands need, so that tests can answer them.
class ProjectPrompts {
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~ProjectPrompts() = default;
    // The file to open, or empty when the user cancels.
    virtual QString fileToOpen(QWidget* parent, const QString& folder) = 0;
    // The file to save to, starting from suggestion; empty when cancelled.
    virtual QString fileToSave(QWidget* parent, const QString& suggestion) = 0;
    // The PDF file to export the calculation report to; empty when cancelled.
    virtual QString pdfToSave(QWidget* parent, const QString& suggestion) = 0;
    // The OpenDocument text to export the editable report to; empty when
    // cancelled.
    virtual QString odtToSave(QWidget* parent, const QString& suggestion) = 0;
    virtual QString docxToSave(QWidget* parent, const QString& suggestion) = 0;
    // 保存 / 不保存 / 取消 for the calculation called name.
    virtual Unsaved askToSave(QWidget* parent, const QString& name) = 0;
    // A message box titled "错误" with an OK button.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // Word that a command did what it was asked, e.g. where it wrote a file.
    virtual void showNotice(QWidget* /*parent*/, const QString& /*text*/) {}
};

// The real dialogs: Qt's file dialogs and message boxes.
std::unique_ptr<ProjectPrompts> dialogPrompts();

// The filters of the calculation files' dialogs.
QStringList projectFileFilters();

class Project : public QObject {
    Q_OBJECT

public:
    static constexpr int kRecentFiles = 8;

    // Starts as a new calculation: the boxes as they are, no file.
    Project(InputWindow& window, std::unique_ptr<ProjectPrompts> prompts);
    ~Project() override;

    QString filePath() const { return path_; }
    // The project information of the report (文件 → 工程信息…), kept in the
    // file with the boxes; a change to it is an unsaved change.
    const ProjectInfo& info() const { return info_; }
    void setInfo(const ProjectInfo& info);
    bool isModified() const { return modified_; }
    // The caption of the input window: the form's caption, the file's name
    // and "*" when the boxes differ from the file (or from the worked example
    // of a new calculation).
    QString caption() const;
    QStringList recentFiles() const;

    // Whether the boxes may be given up: true when nothing is unsaved, or the
    // user saved or chose not to save; false when the user cancelled (or the
    // save failed). Asks over parent.
    bool confirmDiscard(QWidget* parent);

    // Reads the file into the boxes without asking first. On an error the
    // user is told what and where, and no box changes.
    bool open(const QString& path, QWidget* parent);

    // The ground and the footing to compute: the form's boxes (the footing
    // and layers 1 to 5) over the layers 6 on that the file holds, which no
    // form edit drops.
    InputTexts inputTexts() const;
    // The layers from a table of them (the 土层表): layers 1 to 5 into the
    // form's boxes, the rest kept here; the footing's boxes stay.
    void setLayers(const InputTexts& input);
    // The bearing-capacity check's texts of the file opened (none for a new one).
    const BearingTexts& bearingTexts() const { return bearing_; }
    // As the 承载力验算 window edits them; a change is an unsaved change.
    void setBearingTexts(const BearingTexts& texts);

    // The dialogs of the file commands, for the report's export too.
    ProjectPrompts& prompts() const { return *prompts_; }

    // The way the file is written; tests put a failing one in.
    void setWriteFunction(WriteFunction write) { write_ = std::move(write); }

public Q_SLOTS:
    // 新建: the worked example, as at start-up, with no file.
    void newCalculation();
    // 打开…, and a file from 最近打开的文件 or dropped on the window.
    void openWithDialog();
    void openFile(const QString& path);
    // 保存 (a new calculation asks for a name first) and 另存为…, with their
    // dialogs over parent (the input window when none).
    bool save(QWidget* parent = nullptr);
    bool saveAs(QWidget* parent = nullptr);

Q_SIGNALS:
    void captionChanged(const QString& caption);
    // A file opened or saved, or a new calculation: the bearing check's texts
    // may be others.
    void bearingTextsReplaced();

private:
    void boxesChanged();
    bool writeTo(const QString& path, QWidget* parent);
    void startFrom(const QString& path, const BoxTexts& texts, const ProjectInfo& info,
                   const CodeMethodTexts& codeMethod);
    void rememberRecent(const QString& path);
    void forgetRecent(const QString& path);
    void fillRecentMenu();
    void updateCaption();

    InputWindow& window_;
    std::unique_ptr<ProjectPrompts> prompts_;
    WriteFunction write_;
    QString path_;   // empty for a new calculation
    BoxTexts saved_; // what the file holds, or the worked example
    // The layers beyond the form's five, as the file holds them.
    std::vector<LayerTexts> deeperLayers_;
    std::vector<LayerTexts> savedDeeperLayers_;
    // The status line's word that the ground has more layers than the form.
    QLabel* moreLayers_ = nullptr;
    ProjectInfo info_;
    ProjectInfo savedInfo_;
    CodeMethodTexts savedCodeMethod_;
    std::optional<PlanTexts> savedPlan_;
    // The bearing-capacity check's texts as the file gave them, written back
    // when it is saved.
    BearingTexts bearing_;
    BearingTexts savedBearing_;
    std::optional<ConsolidationTexts> savedConsolidation_;
    bool modified_ = false;
};

} // namespace settlement::ui
