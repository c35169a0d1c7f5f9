#pragma once

#include "EmpresaActual.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The list of companies that every workstation of an installation shares: "Tmo7Emp.dat" in the
// company-list folder, one line per company, the name, a comma and the company's folder. The
// line order is the order the user sees and may change.

// The company-list folder (ending in "/", or empty when the workstation has none) and the model
// company's folder in it.
extern QString DirectorioEmpresas;
extern QString DirectorioModelo;

namespace RutinasGenerales {

// One line of the company file: both parts trimmed, the folder as written (not resolved).
struct Empresa
{
    QString Nombre;
    QString Carpeta;
    bool operator==(const Empresa &) const = default;
};

// The company-list folder from the workstation ("Varios"\"Directorio"), and the model folder.
void CargoDirectorioEmpresas();
// Uses that folder from now on: a "\" written by another workstation reads as "/", and a
// folder without a final separator gets one.
void FijoDirectorioEmpresas(const QString &carpeta);
QString RutaArchivoEmpresas();

// Every line with a comma, split at its first comma; lines without one are skipped.
QList<Empresa> LeoEmpresas(const QByteArray &contenido);
// The lines of a rewrite: companies with a blank name or folder are left out.
QByteArray EscriboEmpresas(const QList<Empresa> &empresas);

// The folder to use for a folder as written: "MODELO\", "MODELOCONTALLE\" and
// "MODELO CON TALLE\", in any case, live in the company-list folder; "\" reads as "/"; the
// result ends in "/" unless it is empty.
QString ResuelvoCarpetaEmpresa(const QString &carpeta);
// The folder of the company of that name as the file holds it (not resolved); empty when the
// name is blank, the company is not listed or the file cannot be read (that is reported).
QString BuscoDirectorioEmpresa(const QString &nombre);

// True when the company file exists; a company-list folder that cannot be listed is reported.
bool AbroArchivoEmpresas();
// Opens the file for appending (creating it) and, when it is empty, writes the two model
// companies. False, with the failure reported, when it cannot be opened.
bool PreparoArchivoEmpresas();
// False, with the failure reported, when the file cannot be read or replaced.
bool LeoArchivoEmpresas(QList<Empresa> &empresas);
bool GraboArchivoEmpresas(const QList<Empresa> &empresas);
// Appends the company's line under the file's lock, unless a line already holds that name and
// that folder (written by another workstation meanwhile). False, reported, when it cannot.
bool AgregoEmpresa(const Empresa &empresa);

// Whether the typed password lets the company in that (resolved) folder be removed from the
// list: always when the company has no users file; otherwise it must be ADMIN's password (0
// when ADMIN has none) or the master password.
bool ClaveAdminAceptada(const QString &carpeta, const QString &tecleado);
// The model company's folder is never removed from the list.
bool EsCarpetaModelo(const QString &carpetaResuelta);

// The companies of the selection form, in the order shown, with the form's changed flag and
// the direction of its next sort.
class ListaDeEmpresas final
{
public:
    // Prepares and reads the file; in selection mode the last company, when listed, is moved
    // first (the file is not changed by that). False when the file could not be opened.
    bool Cargo(bool seleccion, const QString &ultimaEmpresa);

    const QList<Empresa> &Empresas() const { return m_empresas; }
    bool Cambiado() const { return m_cambiado; }

    // Exchange the company with its neighbour; the answer is its new row.
    int Subo(int fila);
    int Bajo(int fila);
    // Column 0 the names, 1 the folders; compared upper-cased, alternately ascending and
    // descending. Equal texts keep their order.
    void OrdenoPorColumna(int columna);
    // The next row after the current one whose text in the column starts with the letter,
    // without regard to case; -1 when there is none.
    int SiguientePorInicial(int columna, int actual, QChar letra) const;

    // Rewrites the file in the order shown when the order changed.
    bool GraboOrdenado();
    // Removes the company and rewrites the file in the order shown; on failure the company
    // stays listed.
    bool Elimino(int fila);

private:
    int intercambio(int fila, int otra);
    bool grabo();

    QList<Empresa> m_empresas;
    // The companies as the file held them when last read or written.
    QList<Empresa> m_leidas;
    bool m_cambiado = false;
    bool m_ascendente = true;
};

} // namespace RutinasGenerales
