#pragma once

#include "EmpresaDePrueba.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

// The logical printers a test defines in the company's coded table and at this workstation (the
// workstation's settings file is the test's own, named by TMOX_REGISTRO).
namespace ImpresorasDePrueba {
// A row of a printer's definition: the texts at their 1-based positions in FUNCION.
void Defino(const QString &codigo, int digito, const QList<std::pair<int, QString>> &campos);
// The program's PDF printer "02" under the name, in a fixed-pitch font, installed at this
// workstation; `campos` add to the positions of its first row.
void DefinoPdf(const QString &nombre, const QList<std::pair<int, QString>> &campos = {});
// The same printer writing its documents without asking into `carpeta` (ending in "/"), which
// is made.
void DefinoPdfAutomatico(const QString &nombre, const QString &carpeta,
                         const QList<std::pair<int, QString>> &campos = {});
// A direct printer "01" of 72 lines that fills its last page, with its control codes.
void DefinoMatricial();
} // namespace ImpresorasDePrueba

// A company open at a workstation of its own: the workstation's settings and temporary folder
// in a folder of the test, the company "Ferreteria" with the test database's folder, and the
// logical printers the test defines in the company's coded table.
class EstacionDePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A row of a printer's definition: the texts at their 1-based positions in FUNCION.
    void defino(const QString &codigo, int digito, const QList<std::pair<int, QString>> &campos);
    // A direct printer "01" of 72 lines that fills its last page, with its control codes.
    void definoMatricial();
    // That printer installed at this workstation on a port in the test's folder, whose path
    // comes back (for an ExtremoDelPuerto).
    QString definoMatricialEnPuerto();
    // The entries of a section ("C", "I", "P") of voucher format `formato`, numbered from 001.
    void formatoDePrueba(const QString &formato, const char *seccion, const QStringList &entradas);
    // The program's PDF printer "02" under the name, in a fixed-pitch font, installed at this
    // workstation; `campos` add to the positions of its first row.
    void definoPdf(const QString &nombre, const QList<std::pair<int, QString>> &campos = {});
    // The same printer writing its documents without asking, into a folder of the test's own,
    // which comes back (ending in "/").
    QString definoPdfAutomatico(const QString &nombre,
                                const QList<std::pair<int, QString>> &campos = {});

    QTemporaryDir m_dir;

private:
    QString m_tmpdir;
};
