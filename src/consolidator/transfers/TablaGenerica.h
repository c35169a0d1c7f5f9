#pragma once

#include "ImportacionMaestro.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"

#include <QString>
#include <QStringList>

#include <functional>

class Recordset;
class clsConexion;

// Any one table moved between the company and the intermediate database, for the tables no
// other step covers. The table named comes from a list, and on import from the file: it is
// taken only when the company's catalog has it, in the catalog's spelling, and every column
// named in a statement is one the table has. The condition a user types for the export is the
// only text that reaches a statement as written, and it runs read-only.
namespace Consolidador::TablaGenerica {

// The company's spelling of `nombre` when the company's catalog holds a table of that name (or,
// with `vistas`, a view), compared without regard to case; empty otherwise. A name that is not a
// plain identifier (letters, digits and "_", not beginning with a digit) is never taken.
QString TablaDeEmpresa(clsConexion &cn, const QString &nombre, bool vistas);
// The tables an import never writes into: the users' locks and settings, the audit trail, the
// transfers' own record and the engine's catalog.
bool Reservada(const QString &tabla);
// A name written as an identifier of the statement: between double quotes, its own doubled.
QString Identificador(const QString &nombre);

// The progress of `hechas` rows of `total`: the bar's percentage (0 when the total is not known
// yet, never past 100) and the label's "n de m Registros".
int Porcentaje(int hechas, int total);
QString Avance(int hechas, int total);

// The export: the rows of a company table, all or those of the condition typed, each added to
// the same table of the intermediate database.
class Generacion final
{
public:
    // The refusals before anything runs: the table not the company's, a condition holding more
    // than one statement, or typed by a user whose lock bars it; empty when the run may go on.
    static QString Rechazo(const QString &tabla, const QString &condicion);

    // Receives the bar's percentage and the label's text as rows are copied.
    std::function<void(int, const QString &)> progreso;

    // A row whose key the kept file already holds is refused by the file, told and skipped; a
    // condition the database refuses has been shown, and the run ends interrupted.
    PasoExportacion::Fin Corro(PasoExportacion &paso, const QString &tabla,
                               const QString &condicion);
    int Copiadas() const { return m_copiadas; }

private:
    bool CopioFila(Recordset &origen);

    QString m_tabla;
    int m_copiadas = 0;
};

// The import: each row of the intermediate table found in the company's table by the file's
// primary key, then brought up to date ("Actualizar") or added ("Agregar Nuevos"), each in its
// own transaction. A key column whose name begins with "FEC" is matched by the day.
class Actualizacion final : public ImportacionMaestro
{
public:
    explicit Actualizacion(QString tabla);

    // The refusals before anything is read: a table the company lacks, one an import never
    // writes, a file's table without a primary key, or a key column the company's table lacks;
    // empty when the run may go on. It also learns the key.
    QString Rechazo();

    std::function<void(int, const QString &)> progreso;

    PasoImportacion::Paso Paso();
    // The row's novelty: "Alta", "Actualizacion", "No grabado: <motivo>", or empty.
    QString Importo(const Recordset &fila, bool &detengo);

    // The key columns in the file's order.
    const QStringList &Clave() const { return m_clave; }
    // The listing's heading (each key column and three blanks, then "Observaciones"), its
    // spreadsheet columns, and a novelty's line: each key value and " - ", then the novelty.
    QString Cabecera() const;
    QStringList Columnas() const;
    QString LineaNovedad(const Recordset &fila, const QString &novedad, QStringList &celdas) const;

private:
    QString m_tabla;
    // The key as the file names it, and as the company's table spells it.
    QStringList m_clave;
    QStringList m_claveEmpresa;
    int m_total = 0;
};

} // namespace Consolidador::TablaGenerica
