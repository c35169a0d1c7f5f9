#pragma once

#include "ImportacionMaestro.h"
#include "PasoImportacion.h"

#include <QString>
#include <QVariantList>

#include <functional>

class Recordset;

namespace Consolidador {

// How an import step writes one intermediate row into a company table, in a transaction of its
// own: the company row found by `condicion` is brought up to date, or a new one added, as the
// options allow; only the fields both tables have are taken, and none that `omito` names. With
// `comparo`, only differing values are written, and a row without any brings no novelty.
struct EscrituraImportada
{
    QString tabla;
    // The table in words: the title of its saves.
    QString titulo;
    QString condicion;
    QVariantList valores;
    bool comparo = false;
    std::function<bool(const QString &)> omito;
    // What a new row takes besides the intermediate row's values.
    std::function<void(Recordset &)> alAgregar;
    // What goes with the row in its transaction, written after it also when the row itself
    // was found unchanged (and not when the options leave it alone); an empty answer when all
    // was written, else the reason, and the whole row is then rolled back.
    std::function<QString()> acompanio;

    // The row's novelty: "Alta", "Actualizacion", "No grabado: <motivo>" (a text wider than its
    // column, a value the company refused, a save declined after its failure) or empty. A count
    // follows its commit; a declined save sets `detengo`.
    QString Importo(const Recordset &fila, bool actualizar, bool agregar, int &modificados,
                    int &altas, bool &detengo) const;

    // The first text of `fila` wider than the company's column for it in `tabla`, as
    // "<COLUMNA> excede <n> caracteres"; empty when every text fits. SQLite would keep a wider
    // text where the other engines refuse it.
    static QString TextoDemasiadoAncho(const QString &tabla, const Recordset &fila,
                                       const Recordset &destino);
};

// The article import: each intermediate article added to the company when missing ("Agregar
// Nuevos") or brought up to date when present ("Actualizar"), its average-cost fields never
// taken. Each article is written in a transaction of its own and counted once committed.
class ActualizacionArticulos final : public ImportacionMaestro
{
public:
    PasoImportacion::Paso Paso();

    // The row's novelty: "Alta", "Actualizacion", "No grabado: <motivo>", or empty.
    QString Importo(const Recordset &fila, bool &detengo);

    // The listing's column heading, and a novelty's line: the number padded to the article
    // code's length, a blank and the description, padded or cut to 60 characters, a blank and
    // the novelty; its cells the number, the description and the novelty.
    static QString Cabecera();
    static QString LineaNovedad(const Recordset &fila, const QString &novedad, QStringList &celdas);

    // The fields an import never takes: the company's own average costs and their date.
    static bool EsCostoPromedio(const QString &campo);
    // Whether a company value and an intermediate one are the same: a null and an empty text
    // are, and numbers and dates compare as such whatever the engine gave.
    static bool MismoValor(const QVariant &empresa, const QVariant &temporaria);
};

} // namespace Consolidador
