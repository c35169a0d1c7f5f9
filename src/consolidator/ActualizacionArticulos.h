#pragma once

#include "PasoImportacion.h"

#include <QString>

class Recordset;

namespace Consolidador {

// The article import: each intermediate article added to the company when missing ("Agregar
// Nuevos") or brought up to date when present ("Actualizar"), its average-cost fields never
// taken. Each article is written in a transaction of its own and counted once committed.
class ActualizacionArticulos final
{
public:
    bool Actualizar = true;
    bool Agregar = true;

    PasoImportacion::Paso Paso();

    // The row's novelty: "Alta", "Actualizacion", "No grabado: <motivo>", or empty.
    QString Importo(const Recordset &fila, bool &detengo);

    int Modificados() const { return m_modificados; }
    int Altas() const { return m_altas; }

    // The fields an import never takes: the company's own average costs and their date.
    static bool EsCostoPromedio(const QString &campo);
    // Whether a company value and an intermediate one are the same: a null and an empty text
    // are, and numbers and dates compare as such whatever the engine gave.
    static bool MismoValor(const QVariant &empresa, const QVariant &temporaria);

private:
    int m_modificados = 0;
    int m_altas = 0;
};

} // namespace Consolidador
