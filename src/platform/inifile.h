#pragma once
#include <QString>
#include <QStringList>

// An INI file with the behaviour of the classic profile functions:
// section and key names match without regard to case, the file's order is
// kept, a new key goes to the end of its section and a new section to the end
// of the file; with duplicates the first section or key wins. Integers are read
// in decimal or with a 0x/0X prefix in hex. Reads UTF-8 (with or without a
// byte-order mark) and Windows-1251 files; writes UTF-8.
//
// Writes are kept in memory until updateFile(), which replaces the file
// atomically (QSaveFile): a crash or a full disk leaves the old file or the
// new one, never a truncated one. updateFile() throws EIniFileException
// ("Unable to write to <path>") when the file cannot be written, and also when
// an existing file could not be read at load (so that a file we did not
// understand is never replaced by one that has lost its contents).
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    bool readFailed() const { return m_readFailed; }

    QString readString(const QString &section, const QString &key, const QString &def) const;
    int readInteger(const QString &section, const QString &key, int def) const;
    bool readBool(const QString &section, const QString &key, bool def) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    void updateFile();                 // flush to disk; throws EIniFileException
    bool isModified() const { return m_modified; }

    // The file's text as it would be written now (tests, fuzzing).
    QString text() const;
    // Parses text as if read from the file (tests, fuzzing).
    void setText(const QString &text);

private:
    void load();

    QString m_path;
    QStringList m_lines;
    bool m_readFailed = false;
    bool m_modified = false;
};
