/*
 * Builds the column descriptions of the stock, order and production tables and hands them to
 * Esquema in a single call. The numbered columns come from loops, and the two order item tables
 * share their quantity columns through pendientes, joined by con behind the columns that identify
 * the item. Registro prepares the two longest vectors first and then names them inside one nested
 * list, where an entry holds the table, its columns, its identifying columns and a list of further
 * column groups. Nothing is kept here between calls.
 */
#include "TablasStock.h"

#include "Esquema.h"

namespace TablasStock {

namespace {

using Esquema::Columna;
using Esquema::Tipo;

// Builds a text column of `largo` characters; the last two members take the same neutral values in
// this helper and in the next one.
Columna texto(const QString &nombre, int largo)
{
    return {nombre, Tipo::Texto, largo, {}, false};
}
// For types other than text, whose length is given as 0. A text column made through this helper
// would have no width.
Columna de(const QString &nombre, Tipo tipo)
{
    return {nombre, tipo, 0, {}, false};
}
// Pads with zeros on the left but never cuts: 7 with two digits gives "07", while 123 with two
// digits stays "123".
QString numerado(const QString &prefijo, int n, int digitos)
{
    return prefijo + QString::number(n).rightJustified(digitos, QLatin1Char('0'));
}

// The ordered and delivered (or received) quantities of an order item, by size too.
std::vector<Columna> pendientes(const QString &entregado, const QString &deposito)
{
    // `entregado` is the ending that completes the names of the delivered columns: "REM" gives
    // BULTREM and CANTREM for customer orders, "REC" gives BULTREC and CANTREC for purchase
    // orders. `deposito` is the whole name of the warehouse column, DEPSALIDA or DEPENTRADA.
    std::vector<Columna> c{texto(QStringLiteral("ARTICULO"), 20),
                           texto(deposito, 2),
                           de(QStringLiteral("BULTPED"), Tipo::Doble),
                           de(QStringLiteral("CANTPED"), Tipo::Doble),
                           de(QStringLiteral("BULT") + entregado, Tipo::Doble),
                           de(QStringLiteral("CANT") + entregado, Tipo::Doble)};
    // Fifteen sizes counted from zero, ordered and delivered side by side: CANTPEDT00, CANTREMT00,
    // and so on up to CANTPEDT14, CANTREMT14. The two digits are part of the column names, so
    // dropping the padding would name other columns.
    for (int n = 0; n < 15; ++n) {
        c.push_back(de(numerado(QStringLiteral("CANTPEDT"), n, 2), Tipo::Doble));
        c.push_back(
            de(numerado(QStringLiteral("CANT") + entregado + QLatin1Char('T'), n, 2), Tipo::Doble));
    }
    // These three close both order item tables under the same names, whichever ending was passed
    // in.
    c.push_back(texto(QStringLiteral("CUMPLIDO"), 1));
    c.push_back(texto(QStringLiteral("USRANULACION"), 8));
    c.push_back(de(QStringLiteral("FECRECEP"), Tipo::Fecha));
    return c;
}

// Takes the first list by value, so it can be extended and returned without touching the caller's;
// `resto` follows it, which leaves the identifying columns at the front.
std::vector<Columna> con(std::vector<Columna> primeras, const std::vector<Columna> &resto)
{
    primeras.insert(primeras.end(), resto.begin(), resto.end());
    return primeras;
}

} // namespace

void Registro()
{
    // Built outside the big list because its numbered columns need a loop, which a braced list
    // cannot hold.
    std::vector<Columna> produccion{
        texto(QStringLiteral("NUMERO"), 12),          texto(QStringLiteral("ITEM"), 4),
        texto(QStringLiteral("ARTICULO"), 20),        texto(QStringLiteral("DEPOSITO"), 2),
        de(QStringLiteral("APRODUCIR"), Tipo::Doble), de(QStringLiteral("UTILIZADO"), Tipo::Doble),
        de(QStringLiteral("FECCIERRE"), Tipo::Fecha)};
    // Here the sizes run from 1 to 15 without padding, AUTILT1 to AUTILT15, unlike the 00 to 14 of
    // the order items. The same size therefore has a different number in the two tables, and
    // numerado must not be used here.
    for (int n = 1; n <= 15; ++n) {
        produccion.push_back(de(QStringLiteral("AUTILT") + QString::number(n), Tipo::Doble));
        produccion.push_back(de(QStringLiteral("UTILIT") + QString::number(n), Tipo::Doble));
    }
    std::vector<Columna> suld{
        texto(QStringLiteral("TIPO"), 1), texto(QStringLiteral("PROVEEDOR"), 7),
        texto(QStringLiteral("ORDENCOMPRA"), 12), texto(QStringLiteral("ITEM"), 2)};
    // Thirty texts of 100 characters each, padded to two digits: TEXTO01 to TEXTO30.
    for (int n = 1; n <= 30; ++n)
        suld.push_back(texto(numerado(QStringLiteral("TEXTO"), n, 2), 100));
    // PDITEMS is listed twice. The first entry names its identifying columns; the second brings
    // further columns, repeats none of the first and leaves both lists empty. A column added to
    // one entry should not also be declared in the other with a different type or width.
    Esquema::Registro(
        {{QStringLiteral("DEPOSITOS"),
          {texto(QStringLiteral("ARTICULO"), 20), texto(QStringLiteral("DEPOSITO"), 2),
           de(QStringLiteral("STKMINIMO"), Tipo::Doble),
           de(QStringLiteral("STKMAXIMO"), Tipo::Doble)},
          {QStringLiteral("ARTICULO"), QStringLiteral("DEPOSITO")},
          {}},
         {QStringLiteral("PDITEMS"),
          con({texto(QStringLiteral("TIPO"), 1), texto(QStringLiteral("CLIENTE"), 6),
               texto(QStringLiteral("NROPED"), 12), texto(QStringLiteral("ITEM"), 4)},
              pendientes(QStringLiteral("REM"), QStringLiteral("DEPSALIDA"))),
          {QStringLiteral("TIPO"), QStringLiteral("CLIENTE"), QStringLiteral("NROPED"),
           QStringLiteral("ITEM")},
          {{QStringLiteral("ARTICULO")}}},
         {QStringLiteral("OCITEMS"),
          con({texto(QStringLiteral("PROVEEDOR"), 6), texto(QStringLiteral("NUMERO"), 12),
               texto(QStringLiteral("ITEM"), 4)},
              pendientes(QStringLiteral("REC"), QStringLiteral("DEPENTRADA"))),
          {QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO"), QStringLiteral("ITEM")},
          {{QStringLiteral("ARTICULO")}}},
         {QStringLiteral("ORDPROD"),
          produccion,
          {QStringLiteral("NUMERO"), QStringLiteral("ITEM")},
          {{QStringLiteral("ARTICULO")}}},
         {QStringLiteral("COMPOSIC"),
          {texto(QStringLiteral("PRODUCTO"), 20), texto(QStringLiteral("MATPRIMA"), 20),
           de(QStringLiteral("CANTIDAD"), Tipo::Doble),
           de(QStringLiteral("SECUENCIA"), Tipo::Entero)},
          {QStringLiteral("PRODUCTO"), QStringLiteral("MATPRIMA")},
          {}},
         {QStringLiteral("ITSERIE"),
          {de(QStringLiteral("FECEMISION"), Tipo::Fecha), texto(QStringLiteral("CODMOV"), 2),
           texto(QStringLiteral("NROCOMP"), 12), texto(QStringLiteral("LETRA"), 1),
           texto(QStringLiteral("ITEM"), 4), texto(QStringLiteral("NROSERIE"), 15),
           texto(QStringLiteral("ARTICULO"), 20), texto(QStringLiteral("ITEMPED"), 20)},
          {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"), QStringLiteral("NROCOMP"),
           QStringLiteral("LETRA"), QStringLiteral("ITEM"), QStringLiteral("NROSERIE")},
          {}},
         // What the installation features read: contracts, the values order and
         // requisition items carry, and the installation's own texts of purchase items.
         {QStringLiteral("CONTRATOS"),
          {texto(QStringLiteral("NUMERO"), 20)},
          {QStringLiteral("NUMERO")},
          {}},
         {QStringLiteral("PDITEMS"),
          {texto(QStringLiteral("NPI"), 20), texto(QStringLiteral("NROMOVMAT"), 20),
           texto(QStringLiteral("RUBRO"), 10), texto(QStringLiteral("SECCION"), 10),
           texto(QStringLiteral("NUMEROGUIA"), 20), de(QStringLiteral("FECHAGUIA"), Tipo::Fecha),
           texto(QStringLiteral("ORIGENGUIA"), 30), texto(QStringLiteral("DESTINOGUIA"), 30)},
          {},
          {}},
         {QStringLiteral("REQITEMS"),
          {texto(QStringLiteral("DEPARTAMENTO"), 8), texto(QStringLiteral("NUMERO"), 12),
           texto(QStringLiteral("ITEM"), 4), texto(QStringLiteral("NPI"), 20)},
          {QStringLiteral("DEPARTAMENTO"), QStringLiteral("NUMERO"), QStringLiteral("ITEM")},
          {}},
         {QStringLiteral("SULD"),
          suld,
          {QStringLiteral("TIPO"), QStringLiteral("PROVEEDOR"), QStringLiteral("ORDENCOMPRA"),
           QStringLiteral("ITEM")},
          {}},
         {QStringLiteral("DESCRIP"),
          {texto(QStringLiteral("ARTICULO"), 20), de(QStringLiteral("ITEM"), Tipo::Entero),
           texto(QStringLiteral("DESCRIPCION"), 100)},
          {QStringLiteral("ARTICULO"), QStringLiteral("ITEM")},
          {}},
         {QStringLiteral("CLIENTES"),
          {texto(QStringLiteral("NUMERO"), 7), de(QStringLiteral("FECULTVTA"), Tipo::Fecha),
           texto(QStringLiteral("IMPUESTO"), 3), texto(QStringLiteral("CODIGOCUIT"), 2)},
          {QStringLiteral("NUMERO")},
          {}},
         {QStringLiteral("PROVEEDO"),
          {texto(QStringLiteral("NUMERO"), 6), de(QStringLiteral("FECULTVTA"), Tipo::Fecha)},
          {QStringLiteral("NUMERO")},
          {}}});
}

} // namespace TablasStock
