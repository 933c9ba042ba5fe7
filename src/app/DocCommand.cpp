/*
 * Decides whether a command is available: RuleOf sorts it into a rule, and IsCommandEnabled
 * applies that rule to the two flags.
 */
#include "app/DocCommand.h"

CommandRule RuleOf(DocCommand command) {
    switch (command) {
    case DocCommand::Terms:
    case DocCommand::Registrations:
        return CommandRule::Always;
    case DocCommand::Stop:
        return CommandRule::WhileDownloading;
    case DocCommand::SerialPort:
    case DocCommand::Status:
    case DocCommand::Download:
    case DocCommand::CreateReport:
        return CommandRule::Idle;
    // A command not named above needs full rights, so a newly added one starts out restricted:
    // when idle without them, Backup gives false and Status true.
    default:
        return CommandRule::IdleWithFullRights;
    }
}

bool IsCommandEnabled(DocCommand command, bool downloading, bool fullRights) {
    switch (RuleOf(command)) {
    case CommandRule::WhileDownloading:
        return downloading;
    case CommandRule::Idle:
        return !downloading;
    case CommandRule::IdleWithFullRights:
        return !downloading && fullRights;
    case CommandRule::Always:
        break;
    }
    return true;
}
