/*
 * Lists the dispatches and lots of the article named in the shared request text and lets one be
 * chosen. The constructor declares the columns, opens the list on the query for that request and
 * passes along the function that turns a chosen row into the answer.
 */
#include "FRMConsDespachos.h"

#include "BrowseGrid.h"
#include "CargaMovimiento.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"

FRMConsDespachos::FRMConsDespachos(QWidget *padre)
    : ConsultaEnLista(padre, QStringLiteral("FRMConsDespachos"),
                      QStringLiteral("Consulta de Despachos"))
{
    const struct
    {
        const char *campo;
        const char *caption;
    } columnas[] = {{"DESPACHO", "Despacho"},  {"PARTIDA", "Partida"}, {"FECHAVTO", "Vencimiento"},
                    {"FECENTRADA", "Ingreso"}, {"ORIGEN", "Origen"},   {"ADUANA", "Aduana"}};
    for (const auto &c : columnas)
        Tabla()->AgregoColumna(
            {.DataField = QString::fromLatin1(c.campo), .Caption = QString::fromUtf8(c.caption)});
    resize(640, 360);
    // The answer names the article asked for, read before the request is emptied.
    AbroLista(CargaMovimiento::ConsultaDespachos(CodigoConsulta),
              QStringLiteral("Consulta de Despachos"),
              [articulo = CodigoConsulta.left(20).trimmed()](const ModeloGrilla &m, int fila) {
                  // Both values are read by field name, so the order of the columns above has no
                  // bearing on the answer.
                  return CargaMovimiento::RespuestaDespachos(
                      articulo, m.Valor(fila, QStringLiteral("DESPACHO")).toString(),
                      m.Valor(fila, QStringLiteral("PARTIDA")).toString());
              });
}
