/*
 * Makes sure the article of an item exists in the company and hands it back loaded, with its
 * costs. The first overload looks it up, and when it is missing inserts a row of defaults and
 * reads it again through the same lambda; the second collects the notes of a whole document in a
 * list. Everything goes through ConexionGestion, so the writes belong to whatever transaction the
 * caller has open there. False means a read or save failed, and the caller must then abandon its
 * document.
 */
#include "AltaArticuloConsolidacion.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <utility>

namespace Consolidador {

bool AltaArticuloConsolidacion(const QString &modo, const Recordset &item, ClsArticulo &articulo,
                               CostosArticulo &costos, QString &nota)
{
    clsConexion &cn = *ConexionGestion;
    const QString numero = item.Texto(QStringLiteral("ARTICULO")).trimmed();
    nota.clear();
    // Cleared first, so a new article returns zero costs, the same as those stored in its row
    // below.
    costos = {};
    // Read as a save reads between its writes: a failure rolls the caller's document back
    // instead of ending the program. Only the columns a goods item and its posting use are read,
    // as a document's article lock may have kept them: the others stay at their defaults, which
    // a save of the article leaves as they are.
    const auto leo = [&](bool &existe) {
        Recordset rst;
        if (!cn.OpenRecordset(ClsArticulo::LecturaParaStock(), {numero}, rst, 1, 2,
                              QStringLiteral("Articulos")) &&
            cn.Fallo())
            return false;
        // Finding no row is a valid answer, told through existe; the lambda returns false only
        // when the read itself failed.
        existe = !rst.Eof();
        if (existe) {
            articulo.setConexionActiva(cn);
            articulo.LeerDeRecordset(rst);
        }
        cn.CloseRecordset(rst);
        return true;
    };
    bool existe = false;
    if (!leo(existe))
        return false;
    if (existe) {
        // A copy of the four costs as they were read, separate from articulo.
        costos = {articulo.PRULTCPAML(), articulo.PRULTCPAME(), articulo.PPPML(), articulo.PPPME()};
        return true;
    }
    Recordset nuevo;
    // No row can match, so this opens an empty recordset with the columns of ARTICULO, ready for
    // AddNew.
    if (!cn.OpenRecordset(QStringLiteral("SELECT * FROM ARTICULO WHERE 1=2"), {}, nuevo, 2, 0,
                          QStringLiteral("Articulos")) &&
        cn.Fallo())
        return false;
    nuevo.AddNew();
    // The item's description is taken only outside mode "I" and only if the field exists.
    // Otherwise it stays empty, and the table below stores the fixed text with MODIFDESCR "N"
    // instead of "S".
    const QString descripcion =
        modo != QLatin1String("I") && item.TieneCampo(QStringLiteral("DESCART"))
            ? item.Texto(QStringLiteral("DESCART")).trimmed()
            : QString();
    // Answers "S" only in mode "I", when the item has the field and it is not blank. An item with
    // PARTIDA "A12" gives "S" in that mode and "N" in any other.
    const auto marca = [&item, &modo](const char *campo) {
        return modo == QLatin1String("I") && item.TieneCampo(QString::fromLatin1(campo)) &&
                       !item.Texto(QString::fromLatin1(campo)).trimmed().isEmpty()
                   ? QStringLiteral("S")
                   : QStringLiteral("N");
    };
    const QString presentacion = item.Texto(QStringLiteral("PRESENTA")).trimmed();
    // DESPACHO, PARTIDA, the description and the presentation depend on the item; the other values
    // are the same for every article created here.
    const std::pair<const char *, QVariant> valores[] = {
        {"NUMERO", numero},
        {"DESCRIP", descripcion.isEmpty() ? QStringLiteral("ALTA POR CONSOLIDACION") : descripcion},
        {"MODIFDESCR", descripcion.isEmpty() ? QStringLiteral("N") : QStringLiteral("S")},
        {"PRESCOMPRA", presentacion},
        {"PRESVENTA", presentacion},
        {"IMPUESTOS", QStringLiteral("01")},
        {"GRCOMISION", QStringLiteral("1")},
        {"INVENTARIO", QStringLiteral("S")},
        {"DESPACHO", marca("DESPACHO")},
        {"PARTIDA", marca("PARTIDA")},
        {"NROSERIE", QStringLiteral("N")},
        {"DOBLEMED", QStringLiteral("N")},
        {"KIT", QStringLiteral("N")},
        {"TIPO", QStringLiteral("1")},
        {"IRRELEVANT", QStringLiteral("S")},
        {"FACTURABLE", QStringLiteral("S")},
        {"GENERAEST", QStringLiteral("S")},
        {"EXPLOSION", QStringLiteral("9")},
    };
    for (const auto &[campo, valor] : valores)
        nuevo.setField(QString::fromLatin1(campo), valor);
    // Text columns with nothing to say get an empty string, not null.
    for (const char *campo : {"EQUIVALENC", "CODBARRAS", "AGRUPMIEN", "ORIGEN", "MARCA", "LISTA",
                              "PROVEEDOR", "FABRICANTE", "IMPCOMPRA", "IMPVENTA", "IMPCOSTVTA",
                              "CCCOMPRA", "CCVENTAS", "COSCOSTVTA", "IMAGEN", "CODTALLE"})
        nuevo.setField(QString::fromLatin1(campo), QString());
    // Stock, costs and prices start at zero; the quantities of the item are not posted here.
    for (const char *campo :
         {"DESCUENTO", "STKMINIMO", "STKMAXIMO", "STKREPOSIC", "LOTECOMPRA", "MARGENCPA",
          "PRECIOREP", "TIEMPOREP", "PRECIOSTD", "EXISTENCIA", "CANTULTCPA", "PRULTCPAML",
          "PRULTCPAME", "PPPML", "PPPME", "PPPLBATCH", "PPPEBATCH"})
        nuevo.setField(QString::fromLatin1(campo), 0);
    // An invalid QVariant stands for null: these dates have not happened yet, and no date could
    // stand for zero.
    for (const char *campo : {"FECULTCPA", "FECULTVTA", "FECPPBATCH", "FECINHAB"})
        nuevo.setField(QString::fromLatin1(campo), QVariant());
    QString titulo = QStringLiteral("Articulos");
    const bool grabado = RutinasBaseDatos::GraboRecordset(nuevo, false, titulo, cn);
    cn.CloseRecordset(nuevo);
    if (!grabado)
        return false;
    nota = QStringLiteral("Alta de Articulo [") + numero + QLatin1Char(']');
    // The stored row is read back so that articulo is filled exactly as for an existing one; not
    // finding it counts as a failure.
    return leo(existe) && existe;
}

bool AltaArticuloConsolidacion(const QString &modo, const Recordset &item, ClsArticulo &articulo,
                               CostosArticulo &costos, QStringList &altas)
{
    QString nota;
    if (!AltaArticuloConsolidacion(modo, item, articulo, costos, nota))
        return false;
    // An article that already existed leaves no note. If two items name the same new article, the
    // first creates it and the second finds it, so it is listed once.
    if (!nota.isEmpty())
        altas << nota;
    return true;
}

} // namespace Consolidador
