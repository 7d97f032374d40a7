// Application identity and the user's workspace: the per-user copy of the template files
// installed beside the executable.
#pragma once

#include <QString>

/// "1.31.0  09/05/2015" (two blanks between number and date).
QString VersionText();
/// "VOLTRACE": the name of the workspace folder and of the product.
QString ProductName();

/// The folder of the running executable, with a trailing separator.
QString ProgramFolder();

/// The user's documents folder, empty when unknown (the XDG documents folder on Linux).
QString UserDocumentsFolder();

/// Computes, creates and fills the general, templates and temporary folders of the current
/// context from programFolder, under documentsFolder + "/" + productName when documentsFolder
/// is known, and in programFolder itself otherwise. Failures are told to the user.
void PrepareWorkspace(const QString& productName, const QString& programFolder,
                      const QString& documentsFolder);

/// PrepareWorkspace for the running program and the user's documents folder.
void PrepareWorkspace(const QString& productName);
