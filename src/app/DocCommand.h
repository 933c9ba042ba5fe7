/*
 * Names the document's commands and the rules by which they are enabled. Each enumerator takes its
 * value from CommandId, so a cast gives the number the window knows the command by, with no table
 * to keep in step. RuleOf picks the rule for a command and IsCommandEnabled checks it against the
 * state passed in.
 */
#pragma once

#include "core/CommandIds.h"

// The document's commands, by their menu and toolbar ids.
enum class DocCommand : unsigned {
    Terms = CommandId::Terms,
    ImportCategoriesFromText = CommandId::ImportCategoriesFromText,
    ImportCategoriesFromDB = CommandId::ImportCategoriesFromDB,
    ImportUnitsFromText = CommandId::ImportUnitsFromText,
    ImportUnitsFromDB = CommandId::ImportUnitsFromDB,
    ViewRecords = CommandId::ViewRecords,
    ImportRecords = CommandId::ImportRecords,
    ShowLog = CommandId::ShowLog,
    ChangePassword = CommandId::ChangePassword,
    ViewSettings = CommandId::ViewSettings,
    SerialPort = CommandId::SerialPort,
    Status = CommandId::Status,
    SetTime = CommandId::SetTime,
    Download = CommandId::Download,
    Stop = CommandId::Stop,
    Reset = CommandId::Reset,
    Pack = CommandId::Pack,
    Readers = CommandId::Readers,
    Categories = CommandId::Categories,
    Units = CommandId::Units,
    CreateReport = CommandId::CreateReport,
    Registrations = CommandId::Registrations,
    ZRTerminals = CommandId::ZRTerminals,
    ZRActions = CommandId::ZRActions,
    ZRDownload = CommandId::ZRDownload,
    Backup = CommandId::Backup,
    Restore = CommandId::Restore,
    DeleteRecords = CommandId::DeleteRecords,
};

// Idle means that no download is running; the rights count only in IdleWithFullRights.
enum class CommandRule { WhileDownloading, Idle, IdleWithFullRights, Always };

CommandRule RuleOf(DocCommand command);

// Keeps no state, so it must be asked again when a download starts or ends.
bool IsCommandEnabled(DocCommand command, bool downloading, bool fullRights);
