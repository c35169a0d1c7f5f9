#pragma once

#include <QString>

#include <memory>

// A lock on a file: an exclusive lock held through an open descriptor for as long as its owner
// lives, which the system lets go when the process ends, however it ends. So a lock that can be
// taken is one whose owner is gone, and nothing else is asked: neither what the file holds (a
// process killed while making it leaves it empty) nor a process number written in it (which a
// later process, even one of this program, may carry).
class CerrojoDeArchivo final
{
public:
    // The lock of the file, made when missing; none while another owner holds it (`deOtro`
    // then tells so), or when the name is a link or anything but a plain file, or cannot be
    // opened.
    static std::unique_ptr<CerrojoDeArchivo> Tomo(const QString &archivo, bool *deOtro = nullptr);

    // Removes the file while its name is still this lock's, and lets the lock go.
    ~CerrojoDeArchivo();
    CerrojoDeArchivo(const CerrojoDeArchivo &) = delete;
    CerrojoDeArchivo &operator=(const CerrojoDeArchivo &) = delete;

    const QString &Archivo() const { return m_archivo; }

private:
    CerrojoDeArchivo(QString archivo, int fd);

    QString m_archivo;
    int m_fd;
};
