#pragma once

#include <QString>

// Names the archive a backup is writing, in a file of the program folder, for as long as the
// object lives. The archive goes first to a temporary file beside it; a process killed
// meanwhile leaves that file behind, and the next start finds it through the mark.
class CArchiveMark {
public:
    CArchiveMark(const QString& appFolder, const QString& archive);
    ~CArchiveMark();
    CArchiveMark(const CArchiveMark&) = delete;
    CArchiveMark& operator=(const CArchiveMark&) = delete;

    // Removes what a killed backup left beside the archive its mark names, then the mark.
    static void RemoveLeftovers(const QString& appFolder);

private:
    const QString m_path;
};
