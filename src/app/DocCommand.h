#pragma once

// The document's commands, by their menu and toolbar ids.
enum class DocCommand : int {
    Terms = 32863,
    ImportCategoriesFromText = 32858,
    ImportCategoriesFromDB = 32859,
    ImportUnitsFromText = 32861,
    ImportUnitsFromDB = 32862,
    ViewRecords = 32794,
    ImportRecords = 32795,
    ShowLog = 32843,
    ChangePassword = 32842,
    ViewSettings = 32803,
    SerialPort = 32785,
    Status = 32776,
    SetTime = 32775,
    Download = 32781,
    Stop = 32782,
    Reset = 32796,
    Pack = 32787,
    Readers = 32790,
    Categories = 32788,
    Units = 32789,
    CreateReport = 32792,
    Registrations = 32872,
    ZRTerminals = 32857,
    ZRActions = 32855,
    ZRDownload = 32856,
    Backup = 32851,
    Restore = 32852,
    DeleteRecords = 32791,
};

enum class CommandRule { WhileDownloading, Idle, IdleWithFullRights, Always };

CommandRule RuleOf(DocCommand command);

bool IsCommandEnabled(DocCommand command, bool downloading, bool fullRights);
