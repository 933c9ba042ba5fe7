#pragma once

#include <QString>

// Every text BriselScript shows. The tool has no language libraries, so the texts stay here
// rather than in Brisel's table.
namespace BriselScript::Texts {

inline const QString Title = QStringLiteral("BriselScript");
inline const QString Success = QStringLiteral("Success.");
inline const QString Untitled = QStringLiteral("Untitled");

inline const QString FileMenu = QStringLiteral("File");
inline const QString Open = QStringLiteral("Open...");
inline const QString Save = QStringLiteral("Save");
inline const QString Execute = QStringLiteral("Execute");
inline const QString Exit = QStringLiteral("Exit");
inline const QString HelpMenu = QStringLiteral("Help");
inline const QString About = QStringLiteral("About BriselScript...");
inline const QString Copy = QStringLiteral("Copy");
inline const QString Cut = QStringLiteral("Cut");
inline const QString Paste = QStringLiteral("Paste");
inline const QString Undo = QStringLiteral("Undo");

inline const QString AboutCaption = QStringLiteral("About BriselScript");
inline const QString AboutVersion = QStringLiteral("BriselScript Version 1.1");
inline const QString Ok = QStringLiteral("OK");

// Upper-case pattern too: Linux names are case-sensitive.
inline const QString ScriptFilter = QStringLiteral("SQL Script (*.sql *.SQL)");
inline const QString ScriptSuffix = QStringLiteral("sql");

// %1 the file's path, %2 the system's reason.
inline const QString CannotOpen = QStringLiteral("Cannot open the file %1.\n%2");
inline const QString CannotSave = QStringLiteral("Cannot save the file %1.\n%2");
// %1 the current file name.
inline const QString SaveChanges = QStringLiteral("Save changes to %1?");

} // namespace BriselScript::Texts
