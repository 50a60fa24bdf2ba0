// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/project/project.h"

#include "calc/plan/compute_plan.h"

#include "presentation/files/input_file.h"
#include "presentation/texts/layer_table_texts.h"
#include "presentation/texts/startup_texts.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/form_controls.h"
#include "ui/common/message_box.h"
#include "ui/forms/input_window.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

namespace settlement::ui {

namespace {

// Ties the input window's boxes to a calculation file. Project keeps the path, a saved snapshot of
// every part the file holds (boxes, deeper layers, project info, code-method, plan, consolidation
// and bearing texts) and a modified flag. boxesChanged compares the live state with that snapshot,
// and startFrom refreshes the snapshot after each open, save or new calculation. The commands call
// confirmDiscard before they replace the boxes, and every dialog goes through a ProjectPrompts
// object, of which DialogPrompts here is the Qt one. The recent-files list is stored in QSettings
// under one key and is rebuilt into the window's menu whenever it changes.
const QString kRecentFilesKey = QStringLiteral("recentFiles");

// Uses QFile::encodeName, the platform's 8-bit file-name encoding, so the std::string handed to
// the file functions names the same file Qt would open.
std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Only the last path component, e.g. /work/plan/site.json gives site.json; used in captions,
// messages and the recent menu.
QString displayName(const QString& path) {
    return QFileInfo(path).fileName();
}

// The file the user chose in the dialog, or empty when cancelled.
QStringList filterList(const std::vector<std::string>& filters) {
    // Converts each filter text in order; an empty vector gives an empty list.
    QStringList list;
    for (const std::string& filter : filters)
        list << toQString(filter);
    return list;
}

QString chosenFile(QFileDialog& dialog) {
    // A cancelled dialog and an accepted one with no selection both give an empty string, which
    // every caller takes as a cancel; otherwise the first selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Answers each ProjectPrompts question with a modal Qt dialog; each method blocks in exec() until
// the user closes it.
class DialogPrompts final : public ProjectPrompts {
public:
    QString fileToOpen(QWidget* parent, const QString& folder) override {
        QFileDialog dialog(parent, toQString(kOpenTitle), folder);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // ExistingFile lets the user pick only a file that exists, so open() mostly meets files
        // that exist but cannot be read.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(projectFileFilters());
        return chosenFile(dialog);
    }

    QString fileToSave(QWidget* parent, const QString& suggestion) override {
        QFileDialog dialog(parent, toQString(kSaveAsTitle));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(projectFileFilters());
        // Qt appends the default suffix only when the typed name has none.
        dialog.setDefaultSuffix(toQString(kProjectSuffix));
        // A name typed without an extension gets the one of the chosen filter.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
                // The lambda captures the dialog on the stack by reference; its context object is
                // that same dialog, so the connection ends when the dialog is destroyed on return.
                dialog.setDefaultSuffix(
                    toQString(isJsonFilter(filter.toStdString()) ? kJsonSuffix : kProjectSuffix));
            });
        // Preselects the suggested name, or the full path when the calculation already has a file.
        dialog.selectFile(suggestion);
        return chosenFile(dialog);
    }

    QString pdfToSave(QWidget* parent, const QString& suggestion) override {
        // pdfToSave, docxToSave and odtToSave differ only in title, filters and default suffix,
        // all passed to reportToSave.
        return reportToSave(parent, kExportReportTitle, pdfFileFilters(), kPdfSuffix, suggestion);
    }

    QString docxToSave(QWidget* parent, const QString& suggestion) override {
        return reportToSave(parent, kExportWordReportTitle, docxFileFilters(), kDocxSuffix,
                            suggestion);
    }

    QString odtToSave(QWidget* parent, const QString& suggestion) override {
        return reportToSave(parent, kExportEditableReportTitle, odtFileFilters(), kOdtSuffix,
                            suggestion);
    }

    // The save dialog of an exported report: its title, filters and suffix.
    template <typename Filters>
    static QString reportToSave(QWidget* parent, std::string_view title, const Filters& filters,
                                std::string_view suffix, const QString& suggestion) {
        // Unlike fileToSave, the suffix here stays fixed whatever filter the user picks.
        QFileDialog dialog(parent, toQString(title));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filterList(filters));
        dialog.setDefaultSuffix(toQString(suffix));
        dialog.selectFile(suggestion);
        return chosenFile(dialog);
    }

    Unsaved askToSave(QWidget* parent, const QString& name) override {
        QMessageBox box(parent);
        box.setWindowTitle(toQString(kInputCaption));
        box.setIcon(QMessageBox::Question);
        box.setText(toQString(unsavedQuestion(name.toStdString())));
        // Save is the Enter default and Cancel answers Escape and closing the box; the default
        // branch below maps every other result to Cancel.
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // The standard buttons are relabelled with the program's own texts; button() finds each
        // one because it was added on the line before.
        box.button(QMessageBox::Save)->setText(toQString(kSaveButton));
        box.button(QMessageBox::Discard)->setText(toQString(kDiscardButton));
        box.button(QMessageBox::Cancel)->setText(toQString(kCancelButton));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return Unsaved::Save;
        case QMessageBox::Discard:
            return Unsaved::Discard;
        default:
            return Unsaved::Cancel;
        }
    }

    void showError(QWidget* parent, const QString& text) override {
        showErrorMessage(parent, text);
    }

    void showNotice(QWidget* parent, const QString& text) override {
        QMessageBox box(parent);
        box.setWindowTitle(toQString(kInputCaption));
        box.setIcon(QMessageBox::Information);
        box.setText(text);
        // Plain text keeps a message holding characters such as < from being read as rich-text
        // markup.
        box.setTextFormat(Qt::PlainText);
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(toQString(kOkButton));
        box.exec();
    }
};

} // namespace

// Ownership passes to the caller; QtFrontEnd uses this when it is given no prompts of its own.
std::unique_ptr<ProjectPrompts> dialogPrompts() {
    return std::make_unique<DialogPrompts>();
}

// Turns the namespace-level std::string filters into the QStringList that QFileDialog takes.
QStringList projectFileFilters() {
    return filterList(settlement::projectFileFilters());
}

// saved_ starts as the boxes as they are, so a fresh window counts as unmodified until a box
// differs; the other saved parts keep their default values until the first startFrom.
Project::Project(InputWindow& window, std::unique_ptr<ProjectPrompts> prompts)
    : window_(window), prompts_(std::move(prompts)), saved_(window.boxTexts()) {
    // Every edit in the window reruns the comparison in boxesChanged.
    connect(&window_, &InputWindow::boxesChanged, this, &Project::boxesChanged);
    fillRecentMenu();
    updateCaption();
}

Project::~Project() = default;

QString Project::caption() const {
    // inputCaption gets the file's name, empty for a new calculation, and the modified flag.
    std::string caption = inputCaption(displayName(path_).toStdString(), modified_);
    // When the ground has more layers than the form shows, the note is appended in full-width
    // parentheses; an empty note leaves the caption as it is.
    if (const std::string more = moreLayersNote(inputTexts().layerCount()); !more.empty())
        caption += "（" + more + "）";
    return toQString(caption);
}

QStringList Project::recentFiles() const {
    // A fresh QSettings reads the stored list each time; a missing key gives an empty list.
    return QSettings().value(kRecentFilesKey).toStringList();
}

bool Project::confirmDiscard(QWidget* parent) {
    if (!modified_)
        return true;
    // A calculation without a file is asked about under the untitled name.
    const QString name = path_.isEmpty() ? toQString(kUntitled) : displayName(path_);
    switch (prompts_->askToSave(parent, name)) {
    case ProjectPrompts::Unsaved::Save:
        // save may itself open Save As; a cancelled or failed save returns false, so the caller
        // keeps the boxes.
        return save();
    case ProjectPrompts::Unsaved::Discard:
        return true;
    case ProjectPrompts::Unsaved::Cancel:
        break;
    }
    // Cancel falls through to here and keeps the boxes.
    return false;
}

bool Project::open(const QString& path, QWidget* parent) {
    // The file is read completely before anything in the window changes, so a failed read leaves
    // every box as it was.
    const InputFileResult file = loadInputFile(localPath(path));
    if (!file.boxes) {
        prompts_->showError(
            parent, toQString(cannotOpenMessage(displayName(path).toStdString(), file.error)));
        // Only a file that could not be opened at all is dropped from the recent list; one that
        // opened but could not be read stays listed.
        if (file.error.problem == InputFileProblem::CannotOpen)
            forgetRecent(path);
        return false;
    }
    window_.setBoxTexts(*file.boxes);
    // Layers past the form's kInputLayers are kept here; the min keeps begin() plus the offset
    // inside the vector, e.g. with 5 form layers a file of 3 layers gives an empty range and one
    // of 7 keeps the last 2.
    deeperLayers_.assign(file.texts->layers.begin() +
                             std::min<std::ptrdiff_t>(kInputLayers, std::ssize(file.texts->layers)),
                         file.texts->layers.end());
    info_ = file.project;
    window_.setCodeMethodTexts(file.codeMethod);
    window_.setPlanTexts(file.plan);
    bearing_ = file.bearing;
    window_.setConsolidationTexts(file.consolidation);
    // startFrom makes what was just loaded the saved snapshot, clears the modified flag and stores
    // the absolute path that later saves use.
    startFrom(QFileInfo(path).absoluteFilePath(), *file.boxes, file.project, file.codeMethod);
    // path_ is passed, not path, so a relative path is remembered in absolute form.
    rememberRecent(path_);
    return true;
}

void Project::newCalculation() {
    // The same ask-first rule as opening; a cancel leaves the current calculation untouched.
    if (!confirmDiscard(&window_))
        return;
    // The startup texts are the worked example shown at start-up, so a new calculation is compared
    // against them, not against empty boxes.
    const BoxTexts texts = startupTexts();
    window_.setBoxTexts(texts);
    deeperLayers_.clear();
    info_ = {};
    window_.setCodeMethodTexts({});
    window_.setPlanTexts(std::nullopt);
    bearing_ = {};
    window_.setConsolidationTexts(std::nullopt);
    // The empty path makes the next save go through Save As.
    startFrom(QString(), texts, info_, {});
}

void Project::openWithDialog() {
    if (!confirmDiscard(&window_))
        return;
    // The dialog starts in the current file's folder; an empty folder leaves the choice to Qt.
    const QString folder = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
    const QString path = prompts_->fileToOpen(&window_, folder);
    // An empty path means the user cancelled; open's result is not needed here because open
    // reports its own errors.
    if (!path.isEmpty())
        open(path, &window_);
}

void Project::openFile(const QString& path) {
    // Used by the recent menu and by files dropped on the window; open runs only after the user
    // lets the boxes go.
    if (confirmDiscard(&window_))
        open(path, &window_);
}

bool Project::save(QWidget* parent) {
    // A null parent, the default, puts the dialogs over the input window; the results window
    // passes itself.
    if (parent == nullptr)
        parent = &window_;
    // A calculation with no file has nowhere to write, so save becomes Save As.
    if (path_.isEmpty())
        return saveAs(parent);
    return writeTo(path_, parent);
}

bool Project::saveAs(QWidget* parent) {
    if (parent == nullptr)
        parent = &window_;
    // A new calculation suggests the untitled file name; otherwise the current full path.
    const QString suggestion = path_.isEmpty() ? toQString(untitledFileName()) : path_;
    const QString path = prompts_->fileToSave(parent, suggestion);
    if (path.isEmpty())
        return false;
    return writeTo(path, parent);
}

bool Project::writeTo(const QString& path, QWidget* parent) {
    // With a footing plan the form's footing is the plan's first, as the
    // file keeps it.
    const std::optional<PlanTexts>& plan = window_.planTexts();
    // This changes the window's boxes themselves, not only what is written, so after saving the
    // form shows the plan's first footing.
    if (plan && !plan->footings.empty())
        window_.setBoxTexts(footingBoxes(window_.boxTexts(), plan->footings.front()));
    // Read after that change, so the snapshot handed to startFrom matches what was written.
    const BoxTexts texts = window_.boxTexts();
    const CodeMethodTexts codeMethod = window_.codeMethodTexts();
    // write_ is the injected write function; a nonzero result is taken as failure and goes into
    // the message.
    const int error =
        writeFileAtomically(localPath(path),
                            writeInputFile(inputTexts(), codeMethod, info_, window_.planTexts(),
                                           bearing_, window_.consolidationTexts()),
                            write_);
    if (error != 0) {
        prompts_->showError(parent, toQString(cannotSaveMessage(displayName(path).toStdString(),
                                                                error, QFileInfo::exists(path))));
        return false;
    }
    // Only a successful write moves the path and the snapshot, so a failed Save As to a new name
    // leaves path_ on the old file.
    startFrom(QFileInfo(path).absoluteFilePath(), texts, info_, codeMethod);
    rememberRecent(path_);
    return true;
}

InputTexts Project::inputTexts() const {
    InputTexts input;
    // The deeper layers go in first; withFormBoxes then combines them with the form's boxes into
    // one InputTexts.
    input.layers.insert(input.layers.end(), deeperLayers_.begin(), deeperLayers_.end());
    return withFormBoxes(std::move(input), window_.boxTexts());
}

void Project::setLayers(const InputTexts& input) {
    // The same split as in open: layers beyond kInputLayers stay here and the first ones go to the
    // boxes.
    deeperLayers_.assign(input.layers.begin() +
                             std::min<std::ptrdiff_t>(kInputLayers, std::ssize(input.layers)),
                         input.layers.end());
    window_.setBoxTexts(boxTextsOf(input));
    // Called directly so that a change only in the deeper layers still counts as modified.
    boxesChanged();
    // updateCaption runs even when the flag did not flip, because the more-layers note depends on
    // the layer count.
    updateCaption();
}

void Project::startFrom(const QString& path, const BoxTexts& texts, const ProjectInfo& info,
                        const CodeMethodTexts& codeMethod) {
    path_ = path;
    saved_ = texts;
    savedInfo_ = info;
    savedCodeMethod_ = codeMethod;
    // Plan and consolidation texts are read back from the window, so callers must set them there
    // before calling this.
    savedPlan_ = window_.planTexts();
    savedConsolidation_ = window_.consolidationTexts();
    savedDeeperLayers_ = deeperLayers_;
    savedBearing_ = bearing_;
    modified_ = false;
    updateCaption();
    // Emitted every time, even when the bearing texts stay the same; listeners compare before
    // replacing.
    Q_EMIT bearingTextsReplaced();
}

void Project::setBearingTexts(const BearingTexts& texts) {
    // The bearing texts live only here, not in the window, so the comparison is run by hand.
    bearing_ = texts;
    boxesChanged();
}

void Project::setInfo(const ProjectInfo& info) {
    info_ = info;
    boxesChanged();
}

void Project::boxesChanged() {
    // True when any saved part differs; editing a box back to its saved text clears the flag
    // again.
    const bool modified = window_.boxTexts() != saved_ || info_ != savedInfo_ ||
                          window_.codeMethodTexts() != savedCodeMethod_ ||
                          window_.planTexts() != savedPlan_ ||
                          window_.consolidationTexts() != savedConsolidation_ ||
                          deeperLayers_ != savedDeeperLayers_ || bearing_ != savedBearing_;
    // The caption is redrawn only when the flag flips.
    if (modified != modified_) {
        modified_ = modified;
        updateCaption();
    }
}

void Project::rememberRecent(const QString& path) {
    QStringList files = recentFiles();
    // An existing entry moves to the front instead of appearing twice; the list is then cut to
    // kRecentFiles, so of nine entries the last is dropped.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles)
        files.removeLast();
    QSettings().setValue(kRecentFilesKey, files);
    fillRecentMenu();
}

void Project::forgetRecent(const QString& path) {
    QStringList files = recentFiles();
    // Both the absolute and the given form are removed, since entries are stored absolute but the
    // path passed in may be relative; the settings are rewritten only when the two counts together
    // are above zero.
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) + files.removeAll(path) > 0) {
        QSettings().setValue(kRecentFilesKey, files);
        fillRecentMenu();
    }
}

void Project::fillRecentMenu() {
    QMenu* menu = window_.recentFilesMenu();
    // The menu is rebuilt from scratch each time.
    menu->clear();
    const QStringList files = recentFiles();
    if (files.isEmpty()) {
        // An empty list shows one disabled entry instead of nothing.
        menu->addAction(toQString(kNoRecentFiles))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // "&" in a file name is a letter, not a mnemonic.
        QString name = displayName(path);
        // E.g. a&b.txt becomes a&&b.txt, which the menu shows as a&b.txt.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The leading & makes the entry's first character its keyboard mnemonic; entries are
        // numbered from 1.
        QAction* action = menu->addAction(QLatin1Char('&') +
                                          toQString(recentFileEntry(i + 1, name.toStdString())));
        action->setToolTip(path);
        action->setStatusTip(path);
        // path is captured by value, so each action opens its own file.
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    menu->setToolTipsVisible(true);
}

void Project::updateCaption() {
    const QString text = caption();
    window_.setWindowTitle(text);
    // The note is worked out again here, as in caption(), to fill the status line as well.
    const QString more = toQString(moreLayersNote(inputTexts().layerCount()));
    // The label is made on the first non-empty note, and only if the window has a status line,
    // which becomes its parent.
    if (!more.isEmpty() && moreLayers_ == nullptr && window_.statusLine() != nullptr) {
        moreLayers_ = new QLabel(window_.statusLine());
        moreLayers_->setObjectName(QStringLiteral("moreLayers"));
        window_.statusLine()->addPermanentWidget(moreLayers_);
    }
    if (moreLayers_ != nullptr)
        moreLayers_->setText(more);
    Q_EMIT captionChanged(text);
}

} // namespace settlement::ui
