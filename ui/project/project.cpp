// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/project/project.h"

#include "presentation/input_file.h"
#include "presentation/startup_texts.h"
#include "ui/common/form_controls.h"
#include "ui/common/message_box.h"
#include "ui/forms/input_window.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace settlement::ui {

namespace {

const QString kRecentFilesKey = QStringLiteral("recentFiles");

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString displayName(const QString& path) {
    return QFileInfo(path).fileName();
}

// The file the user chose in the dialog, or empty when cancelled.
QString chosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

class DialogPrompts final : public ProjectPrompts {
public:
    QString fileToOpen(QWidget* parent, const QString& folder) override {
        QFileDialog dialog(parent, QStringLiteral("打开"), folder);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(projectFileFilters());
        return chosenFile(dialog);
    }

    QString fileToSave(QWidget* parent, const QString& suggestion) override {
        QFileDialog dialog(parent, QStringLiteral("另存为"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(projectFileFilters());
        dialog.setDefaultSuffix(kProjectSuffix);
        // A name typed without an extension gets the one of the chosen filter.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) {
                             dialog.setDefaultSuffix(filter.contains(QStringLiteral("*.json"))
                                                         ? QStringLiteral("json")
                                                         : kProjectSuffix);
                         });
        dialog.selectFile(suggestion);
        return chosenFile(dialog);
    }

    QString pdfToSave(QWidget* parent, const QString& suggestion) override {
        QFileDialog dialog(parent, QStringLiteral("导出计算书(PDF)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({QStringLiteral("PDF 文件 (*.pdf)"), QStringLiteral("所有文件 (*)")});
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(suggestion);
        return chosenFile(dialog);
    }

    QString odtToSave(QWidget* parent, const QString& suggestion) override {
        QFileDialog dialog(parent, QStringLiteral("导出计算书(可编辑, .odt)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(
            {QStringLiteral("OpenDocument 文本 (*.odt)"), QStringLiteral("所有文件 (*)")});
        dialog.setDefaultSuffix(QStringLiteral("odt"));
        dialog.selectFile(suggestion);
        return chosenFile(dialog);
    }

    Unsaved askToSave(QWidget* parent, const QString& name) override {
        QMessageBox box(parent);
        box.setWindowTitle(InputWindow::kCaption);
        box.setIcon(QMessageBox::Question);
        box.setText(QStringLiteral("“%1”已修改，是否保存修改？").arg(name));
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.button(QMessageBox::Save)->setText(QStringLiteral("保存(&S)"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存(&N)"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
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
        box.setWindowTitle(InputWindow::kCaption);
        box.setIcon(QMessageBox::Information);
        box.setText(text);
        box.setTextFormat(Qt::PlainText);
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.exec();
    }
};

} // namespace

std::unique_ptr<ProjectPrompts> dialogPrompts() {
    return std::make_unique<DialogPrompts>();
}

QStringList projectFileFilters() {
    return {QStringLiteral("地基沉降量计算文件 (*.%1)").arg(kProjectSuffix),
            QStringLiteral("JSON 文件 (*.json)"), QStringLiteral("所有文件 (*)")};
}

Project::Project(InputWindow& window, std::unique_ptr<ProjectPrompts> prompts)
    : window_(window), prompts_(std::move(prompts)), saved_(window.boxTexts()) {
    connect(&window_, &InputWindow::boxesChanged, this, &Project::boxesChanged);
    fillRecentMenu();
    updateCaption();
}

Project::~Project() = default;

QString Project::caption() const {
    QString caption = InputWindow::kCaption;
    if (!path_.isEmpty())
        caption += QStringLiteral(" - ") + displayName(path_);
    if (modified_)
        caption += QLatin1Char('*');
    return caption;
}

QStringList Project::recentFiles() const {
    return QSettings().value(kRecentFilesKey).toStringList();
}

bool Project::confirmDiscard(QWidget* parent) {
    if (!modified_)
        return true;
    const QString name = path_.isEmpty() ? QStringLiteral("新的计算") : displayName(path_);
    switch (prompts_->askToSave(parent, name)) {
    case ProjectPrompts::Unsaved::Save:
        return save();
    case ProjectPrompts::Unsaved::Discard:
        return true;
    case ProjectPrompts::Unsaved::Cancel:
        break;
    }
    return false;
}

bool Project::open(const QString& path, QWidget* parent) {
    const InputFileResult file = loadInputFile(localPath(path));
    if (!file.boxes) {
        prompts_->showError(parent, QStringLiteral("无法打开“%1”。\n").arg(displayName(path)) +
                                        toQString(describeInChinese(file.error)));
        if (file.error.problem == InputFileProblem::CannotOpen)
            forgetRecent(path);
        return false;
    }
    window_.setBoxTexts(*file.boxes);
    info_ = file.project;
    window_.setCodeMethodTexts(file.codeMethod);
    startFrom(QFileInfo(path).absoluteFilePath(), *file.boxes, file.project, file.codeMethod);
    rememberRecent(path_);
    return true;
}

void Project::newCalculation() {
    if (!confirmDiscard(&window_))
        return;
    const BoxTexts texts = startupTexts();
    window_.setBoxTexts(texts);
    info_ = {};
    window_.setCodeMethodTexts({});
    startFrom(QString(), texts, info_, {});
}

void Project::openWithDialog() {
    if (!confirmDiscard(&window_))
        return;
    const QString folder = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
    const QString path = prompts_->fileToOpen(&window_, folder);
    if (!path.isEmpty())
        open(path, &window_);
}

void Project::openFile(const QString& path) {
    if (confirmDiscard(&window_))
        open(path, &window_);
}

bool Project::save(QWidget* parent) {
    if (parent == nullptr)
        parent = &window_;
    if (path_.isEmpty())
        return saveAs(parent);
    return writeTo(path_, parent);
}

bool Project::saveAs(QWidget* parent) {
    if (parent == nullptr)
        parent = &window_;
    const QString suggestion =
        path_.isEmpty() ? QStringLiteral("新的计算.%1").arg(kProjectSuffix) : path_;
    const QString path = prompts_->fileToSave(parent, suggestion);
    if (path.isEmpty())
        return false;
    return writeTo(path, parent);
}

bool Project::writeTo(const QString& path, QWidget* parent) {
    const BoxTexts texts = window_.boxTexts();
    const CodeMethodTexts codeMethod = window_.codeMethodTexts();
    const int error =
        writeFileAtomically(localPath(path), writeInputFile(texts, codeMethod, info_), write_);
    if (error != 0) {
        QString text = QStringLiteral("无法保存“%1”：%2")
                           .arg(displayName(path), toQString(systemErrorInChinese(error)));
        if (QFileInfo::exists(path))
            text += QStringLiteral("\n原来的文件没有改变。");
        prompts_->showError(parent, text);
        return false;
    }
    startFrom(QFileInfo(path).absoluteFilePath(), texts, info_, codeMethod);
    rememberRecent(path_);
    return true;
}

void Project::startFrom(const QString& path, const BoxTexts& texts, const ProjectInfo& info,
                        const CodeMethodTexts& codeMethod) {
    path_ = path;
    saved_ = texts;
    savedInfo_ = info;
    savedCodeMethod_ = codeMethod;
    modified_ = false;
    updateCaption();
}

void Project::setInfo(const ProjectInfo& info) {
    info_ = info;
    boxesChanged();
}

void Project::boxesChanged() {
    const bool modified = window_.boxTexts() != saved_ || info_ != savedInfo_ ||
                          window_.codeMethodTexts() != savedCodeMethod_;
    if (modified != modified_) {
        modified_ = modified;
        updateCaption();
    }
}

void Project::rememberRecent(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles)
        files.removeLast();
    QSettings().setValue(kRecentFilesKey, files);
    fillRecentMenu();
}

void Project::forgetRecent(const QString& path) {
    QStringList files = recentFiles();
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) + files.removeAll(path) > 0) {
        QSettings().setValue(kRecentFilesKey, files);
        fillRecentMenu();
    }
}

void Project::fillRecentMenu() {
    QMenu* menu = window_.recentFilesMenu();
    menu->clear();
    const QStringList files = recentFiles();
    if (files.isEmpty()) {
        menu->addAction(QStringLiteral("（无）"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // "&" in a file name is a letter, not a mnemonic.
        QString name = displayName(path);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(path);
        action->setStatusTip(path);
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    menu->setToolTipsVisible(true);
}

void Project::updateCaption() {
    const QString text = caption();
    window_.setWindowTitle(text);
    Q_EMIT captionChanged(text);
}

} // namespace settlement::ui
