// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the dialogs of the file commands from a script, so that tests can
// save, open and answer 保存 / 不保存 / 取消 without modal dialogs, and records
// what the program asked and showed.
#pragma once

#include "ui/forms/input_window.h"
#include "ui/project/project.h"
#include "ui/qt_front_end.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <memory>

struct PromptScript {
    QStringList filesToOpen; // answers of 打开…, in order; "" cancels
    QStringList filesToSave; // answers of the save dialog, in order; "" cancels
    QStringList pdfsToSave;  // answers of the report's export dialog; "" cancels
    QStringList odtsToSave;  // answers of the editable report's export dialog
    QStringList docxsToSave; // answers of the Word report's export dialog
    QList<settlement::ui::ProjectPrompts::Unsaved> unsavedAnswers;
    QStringList questions;       // the calculations asked about
    QStringList errors;          // the error messages shown
    QStringList notices;         // the word that a command was done
    QStringList pdfSuggestions;  // the names the export dialog offered
    QStringList odtSuggestions;  // the names the editable export dialog offered
    QStringList docxSuggestions; // the names the Word export dialog offered
    int saveDialogs = 0;
};

class ScriptedPrompts final : public settlement::ui::ProjectPrompts {
public:
    explicit ScriptedPrompts(std::shared_ptr<PromptScript> script) : script_(std::move(script)) {}

    QString fileToOpen(QWidget*, const QString&) override {
        return script_->filesToOpen.isEmpty() ? QString() : script_->filesToOpen.takeFirst();
    }
    QString fileToSave(QWidget*, const QString&) override {
        ++script_->saveDialogs;
        return script_->filesToSave.isEmpty() ? QString() : script_->filesToSave.takeFirst();
    }
    QString pdfToSave(QWidget*, const QString& suggestion) override {
        script_->pdfSuggestions << suggestion;
        return script_->pdfsToSave.isEmpty() ? QString() : script_->pdfsToSave.takeFirst();
    }
    QString docxToSave(QWidget*, const QString& suggestion) override {
        script_->docxSuggestions << suggestion;
        return script_->docxsToSave.isEmpty() ? QString() : script_->docxsToSave.takeFirst();
    }
    QString odtToSave(QWidget*, const QString& suggestion) override {
        script_->odtSuggestions << suggestion;
        return script_->odtsToSave.isEmpty() ? QString() : script_->odtsToSave.takeFirst();
    }
    Unsaved askToSave(QWidget*, const QString& name) override {
        script_->questions << name;
        return script_->unsavedAnswers.isEmpty() ? Unsaved::Cancel
                                                 : script_->unsavedAnswers.takeFirst();
    }
    void showError(QWidget*, const QString& text) override { script_->errors << text; }
    void showNotice(QWidget*, const QString& text) override { script_->notices << text; }

private:
    std::shared_ptr<PromptScript> script_;
};

// The program with its file dialogs answered from the script, started.
struct ScriptedProgram {
    std::shared_ptr<PromptScript> script = std::make_shared<PromptScript>();
    settlement::ui::QtFrontEnd frontEnd{std::make_unique<ScriptedPrompts>(script)};
    settlement::ui::InputWindow& input = *frontEnd.inputWindow();

    ScriptedProgram() { frontEnd.start(); }
};

// A file's text as UTF-8, or "" when it cannot be read.
inline QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
