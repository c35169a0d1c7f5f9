#pragma once

#include "ImportacionMaestro.h"
#include "LadoParte.h"
#include "PasoImportacion.h"

#include <QString>
#include <QStringList>

#include <optional>

class Recordset;

namespace Consolidador {

// The party import of one side: each intermediate party added when missing ("Agregar Nuevos")
// or brought up to date when present ("Actualizar"), and then its e-mail addresses and its
// perceptions replaced by the file's, in the party's own transaction. A customer is compared
// field by field and brings a novelty only when something differed; a supplier is copied whole
// and always counts as updated. The companions are left as they are when the export that wrote
// the file did not end, since the file may then lack some of them.
class ActualizacionPartes final : public ImportacionMaestro
{
public:
    explicit ActualizacionPartes(const LadoParte &lado) : m_lado(lado) {}

    PasoImportacion::Paso Paso();

    // The row's novelty: "Alta", "Actualizacion", "No grabado: <motivo>", or empty.
    QString Importo(const Recordset &fila, bool &detengo);

    // Whether the last run left the companions alone because the export had not ended.
    bool CompanierasConservadas() const { return m_conservo.value_or(false); }
    // The listing's line that says so; empty when they were replaced.
    QString Nota() const;

    // The listing's column heading, and a novelty's line: the number padded or cut to 7
    // characters, a blank and the name, padded or cut to 60 characters, a blank and the
    // novelty; its cells the whole number, the name and the novelty.
    QString Cabecera() const;
    static QString LineaNovedad(const Recordset &fila, const QString &novedad, QStringList &celdas);

private:
    // The party's rows of `tabla` in the company replaced by those of the file: an empty answer
    // when all was written, else the reason.
    QString Reemplazo(const QString &tabla, const QString &titulo, const QString &tituloBorrado,
                      const QString &numero) const;

    const LadoParte &m_lado;
    // Asked once per run, on its first row, after the user accepted the file's origin.
    std::optional<bool> m_conservo;
};

} // namespace Consolidador
