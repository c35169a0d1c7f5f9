#pragma once

#include "ExportacionAsientos.h"
#include "ListadoAsiento.h"

#include <QDate>
#include <QString>

// One run of the accounting entry export without its window: the side's documents read, their
// lines closed into entries and written to the entry file, the final balance control, the
// import into the accounting program in direct mode with the marking of the documents that
// wrote lines, and the side's stored settings. The caller gives every value, the dates
// included; nothing here reads the clock.
namespace CorridaAsientos {

struct Pedido
{
    // What is read; its direct mode is the run's (asientoDirecto with format 5 or 6).
    ExportacionAsientos::Pedido lectura;
    QString archivo;
    int formato = 6;         // 3, 5 or 6
    QString prefijo;         // the side's entry prefix
    QString numero;          // the first entry number, 6 characters with the prefix
    QDate fechaAsiento;      // the entry date of the window
    bool fechaUnica = false; // every entry takes the entry date, not its document's
    bool renumera = false;
    QString texto; // the entry text; blank takes the party's name in detailed entries
    // The voucher reference of a summarised entry.
    QString codigoRenglones, sucursalRenglones, numeroRenglones;
    bool asientoDirecto = false; // the company imports the entries itself
};

enum class Resultado {
    Exito,
    Fallo,    // nothing written, a step refused, or the import or the marking failed
    Cancelado // the caller said stop
};

// The control listing of a run: its title, its two heading lines and the side's totals.
ListadoAsiento::Forma FormaListado(const Pedido &pedido, const QString &leyendaCodigos);

// The run. `sigo` is asked before each document, allocation line and model row. `listado`, when
// given, lists each line as it is written, then the totals; its last page asked for ends the
// listing, not the run, while an output the user stopped or that failed cancels the run. A
// summarised supplier entry is listed once written, `sigoListado` asked before each line: false
// discards the listing and ends the run there with the entry file and the period kept.
Resultado Ejecuto(const Pedido &pedido, const ExportacionAsientos::Sigo &sigo,
                  ListadoAsiento *listado = nullptr,
                  const ExportacionAsientos::Sigo &sigoListado = {});

} // namespace CorridaAsientos
