/*
 * Holds the rules on goods vouchers: their tables, their header key, their labels and which
 * movement codes are carried. LeoCodigo cuts a coded row into its fields, and Lleva judges the
 * result together with the voucher's customer.
 */
#include "ComprobantesStock.h"

#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasBusquedas.h"

namespace Consolidador::ComprobantesStock {

const QStringList &Tablas()
{
    static const QStringList tablas = {QStringLiteral("ITCABEZA"), QStringLiteral("ITITEMS"),
                                       QStringLiteral("ITSERIE"), QStringLiteral("NROSERIE"),
                                       QStringLiteral("ARTICULO")};
    return tablas;
}

const QStringList &Clave()
{
    static const QStringList clave = {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"),
                                      QStringLiteral("NROCOMP"), QStringLiteral("LETRA")};
    return clave;
}

void Etiquetas(PasoImportacion::Paso &paso)
{
    paso.etiqueta0 = [](const Recordset &r) {
        return r.Fields(QStringLiteral("FECEMISION"))
            .toDate()
            .toString(QStringLiteral("dd/MM/yyyy"));
    };
    paso.etiqueta1 = [](const Recordset &r) -> QString {
        return r.Texto(QStringLiteral("LETRA")).trimmed() + QStringLiteral(" - ") +
               r.Texto(QStringLiteral("NROCOMP")).trimmed();
    };
}

Codigo LeoCodigo(const QString &codmov)
{
    QString funcion;
    // The answer comes back in two places: the text in funcion and the success in Encontrado,
    // which has to be read before another lookup can change it.
    RutinasSarvel::LeoCodigoComprobante(codmov, funcion);
    if (!Encontrado)
        return {};
    // Padding keeps the fixed positions readable when the row is short. The offsets count from
    // zero, so mid(21, 1) is position 22.
    funcion = funcion.leftJustified(100);
    return {true,
            funcion.left(15).trimmed(),
            funcion.mid(15, 2),
            funcion.mid(21, 1).trimmed(),
            funcion.mid(22, 1),
            funcion.mid(23, 1)};
}

bool EsDeStock(const QString &tipo)
{
    static const QStringList tipos = {
        QStringLiteral("VM"), QStringLiteral("RE"), QStringLiteral("AI"), QStringLiteral("VP"),
        QStringLiteral("FP"), QStringLiteral("DP"), QStringLiteral("CP")};
    return tipos.contains(tipo);
}

bool Lleva(const Codigo &codigo, const QString &cliente)
{
    // An "RE" with a blank customer is carried and one with a customer is not; for the other stock
    // kinds the customer makes no difference.
    return codigo.existe && EsDeStock(codigo.tipo) &&
           !(codigo.tipo == QLatin1String("RE") && !cliente.trimmed().isEmpty());
}

} // namespace Consolidador::ComprobantesStock
