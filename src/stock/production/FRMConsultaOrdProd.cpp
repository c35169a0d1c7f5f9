#include "FRMConsultaOrdProd.h"

#include "BrowseGrid.h"
#include "DatosGenerales.h"
#include "ModeloGrilla.h"
#include "ValesProduccion.h"

FRMConsultaOrdProd::FRMConsultaOrdProd(QWidget *padre)
    : ConsultaEnLista(padre, QStringLiteral("FRMConsultaOrdProd"),
                      QStringLiteral("Consulta de Ordenes de Producción"))
{
    const QString cantidad =
        QStringLiteral("#########,##0") +
        (DatosGenerales.DecimalCantidades > 0
             ? QStringLiteral(".") + QString(DatosGenerales.DecimalCantidades, QLatin1Char('0'))
             : QString());
    const struct
    {
        const char *campo;
        const char *caption;
        int ancho; // twips
        bool numero;
    } columnas[] = {
        {"NUMERO", "Número", 1100, false},        {"ARTICULO", "Producto", 1600, false},
        {"DEPOSITO", "DP", 450, false},           {"APRODUCIR", "A Producir", 1300, true},
        {"UTILIZADO", "Producida", 1300, true},   {"UTILIZADOP", "Producida Parcial", 1800, true},
        {"FECEMISION", "Emisión", 1200, false},   {"FECTERMIN", "Terminación", 1300, false},
        {"FECAPROBADA", "Aprobada", 1200, false}, {"FECCIERRE", "Cierre", 1200, false},
        {"REFERENCIA", "Referencia", 2000, false}};
    for (const auto &c : columnas)
        Tabla()->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                .Caption = QString::fromUtf8(c.caption),
                                .Width = c.ancho,
                                .NumberFormat = c.numero ? cantidad : QString(),
                                .Alignment = c.numero ? Qt::AlignRight : Qt::AlignLeft});
    resize(900, 380);
    AbroLista(ValesProduccion::ConsultaOrdenes(),
              QStringLiteral("Consulta de Ordenes de Produccion"),
              [](const ModeloGrilla &m, int fila) {
                  return m.Valor(fila, QStringLiteral("NUMERO")).toString().trimmed();
              });
}
