#pragma once

#include "PasoExportacion.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <utility>

class Recordset;

namespace Consolidador {

// The run every import step shares, widget-free: the intermediate tables verified, then the
// step's main intermediate table read in key order, each row handed to the step, which checks
// and writes it on the main connection and answers its novelty; the cancel question between
// rows and the end message, titled with the step window's caption. The intermediate database is
// opened by the caller.
class PasoImportacion final
{
public:
    enum class Fin {
        // A table the file lacks: the verification has said so, and nothing more is told.
        SinTabla,
        Terminado,
        Interrumpido,
    };

    // What an import step reads and what it does with each row.
    struct Paso : LecturaPaso
    {
        QStringList tablas;
        // The table whose rows are read.
        QString principal;
        // The main table of the export that wrote them, whose record in the file names their
        // origin; `principal` when empty.
        QString origen;
        // Label 1 again once the row's work is done, for a step whose second label shows what
        // that work looked up; left as it is when null.
        std::function<QString(const Recordset &)> etiqueta1Hallada;
        // The row's checks and writes; the answer is its novelty, empty for none. Setting
        // `detengo` ends the run as interrupted after this row.
        std::function<QString(const Recordset &fila, bool &detengo)> fila;
    };

    // The step of a supplier's documents: the head table and its items made, the heads read by
    // supplier and number and labelled so; the caller gives the row's work (`fila`).
    static Paso DeProveedores(const QString &cabeza, const QString &items);

    explicit PasoImportacion(QString titulo);

    void AlMostrar(std::function<void(int, const QString &)> etiqueta);
    // Every row with a novelty, for the listing.
    void AlNovedad(std::function<void(const Recordset &, const QString &)> novedad);
    void Cancelo() { m_cancelado = true; }
    // Asked between rows whether the user pressed "&Cancelar" meanwhile, for a window whose
    // run notes the request itself.
    void AlPedirCancelacion(std::function<bool()> pedida) { m_pedida = std::move(pedida); }

    Fin Corro(const Paso &paso);

    int Leidas() const { return m_leidas; }

private:
    void Muestro(int etiqueta, const QString &texto) const;
    bool Detengo();

    QString m_titulo;
    std::function<void(int, const QString &)> m_etiqueta;
    std::function<void(const Recordset &, const QString &)> m_novedad;
    std::function<bool()> m_pedida;
    bool m_cancelado = false;
    int m_leidas = 0;
};

} // namespace Consolidador
