/*
 * Keeps the columns of OCITEMS in one list, from which both the record's column set and the
 * table's schema are built. The accessors of the class address values by their position in that
 * list, so a field added, dropped or moved shifts the number of every field after it. The insert
 * follows a second list, of names, that has to be kept in step with the first. Reading, checking
 * and deleting one item hand the three key values to the base class; deleting a whole order builds
 * its own statement.
 */
#include "ClsOcitems.h"

#include "ColumnasDocumento.h"
#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// In the order of the audit text: the sizes kind by kind after the packages ordered.
std::vector<Campo> camposOcitems()
{
    // These eleven fields take positions 0 to 10, which is why kPedidas is 11. The key fields
    // stand in the order in which Leer, Existe and Eliminar pass their values.
    std::vector<Campo> campos{
        {.nombre = QStringLiteral("PROVEEDOR"), .largo = 7, .clave = true},
        {.nombre = QStringLiteral("NUMERO"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("ITEM"), .largo = 4, .clave = true},
        {.nombre = QStringLiteral("ARTICULO"), .largo = 20},
        {.nombre = QStringLiteral("DESCART"), .largo = 50},
        {.nombre = QStringLiteral("PRESENTA"), .largo = 3},
        {.nombre = QStringLiteral("DESCUENTO"), .tipo = T::Simple},
        {.nombre = QStringLiteral("LISTA"), .largo = 5},
        {.nombre = QStringLiteral("PRECIO"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTPED"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BULTPED"), .tipo = T::Doble},
    };
    // The kind is the outer loop so that the sizes of one kind are contiguous: CANTPEDT00 to
    // CANTPEDT14 at 11 to 25, CANTRECT00 to CANTRECT14 at 26 to 40. deTalle and aTalle depend on
    // it.
    for (const char *base : {"CANTPEDT", "CANTRECT"})
        for (int n = 0; n < ClsOcitems::kTalles; ++n)
            campos.push_back(
                {.nombre = QString::fromLatin1(base) + QString::number(n).rightJustified(2, u'0'),
                 .tipo = T::Doble,
                 .porTalle = true});
    // Positions resume at 41 with CANTREC. FECALTA and USUARIO take 54 and 55 although they have
    // no accessor, so NPI is 56.
    const std::vector<Campo> resto{
        {.nombre = QStringLiteral("CANTREC"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BULTREC"), .tipo = T::Doble},
        {.nombre = QStringLiteral("DEPENTRADA"), .largo = 2},
        {.nombre = QStringLiteral("FECRECEP"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("CUMPLIDO"), .largo = 1, .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("DEPARTAMENTO"), .largo = 8},
        {.nombre = QStringLiteral("NROREQ"), .largo = 12},
        {.nombre = QStringLiteral("ITEMREQ"), .largo = 4},
        {.nombre = QStringLiteral("PLANILLA"), .largo = 12},
        {.nombre = QStringLiteral("FILLER"), .largo = 100},
        {.nombre = QStringLiteral("USRANULACION"), .largo = 8},
        {.nombre = QStringLiteral("FECANULACION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("DESADIC"), .largo = 1000},
        {.nombre = QStringLiteral("FECALTA"), .tipo = T::FechaHora, .auditoria = A::Fuera},
        {.nombre = QStringLiteral("USUARIO"), .largo = 8, .auditoria = A::Fuera},
        {.nombre = QStringLiteral("NPI"),
         .largo = 20,
         .instalacion = QStringLiteral("ZAPU"),
         .auditoria = A::Fuera},
    };
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
}

// The insert's order: the sizes size by size, ordered before received, after the user.
QStringList ordenDeInsercionOcitems()
{
    // Names rather than positions, so this order can change without touching the accessors. With
    // the thirty sizes and NPI it comes to 57 names, one for each field of camposOcitems.
    QStringList orden{
        QStringLiteral("PROVEEDOR"),    QStringLiteral("NUMERO"),       QStringLiteral("ITEM"),
        QStringLiteral("ARTICULO"),     QStringLiteral("DESCART"),      QStringLiteral("PRESENTA"),
        QStringLiteral("DESCUENTO"),    QStringLiteral("LISTA"),        QStringLiteral("PRECIO"),
        QStringLiteral("CANTPED"),      QStringLiteral("BULTPED"),      QStringLiteral("CANTREC"),
        QStringLiteral("BULTREC"),      QStringLiteral("DEPENTRADA"),   QStringLiteral("FECRECEP"),
        QStringLiteral("CUMPLIDO"),     QStringLiteral("DEPARTAMENTO"), QStringLiteral("NROREQ"),
        QStringLiteral("ITEMREQ"),      QStringLiteral("PLANILLA"),     QStringLiteral("FILLER"),
        QStringLiteral("USRANULACION"), QStringLiteral("FECANULACION"), QStringLiteral("DESADIC"),
        QStringLiteral("FECALTA"),      QStringLiteral("USUARIO")};
    // Nested the other way round from camposOcitems: CANTPEDT00, CANTRECT00, CANTPEDT01 and so on.
    // The two-digit padding has to be the same in both places for the names to match.
    for (int n = 0; n < ClsOcitems::kTalles; ++n)
        for (const char *base : {"CANTPEDT", "CANTRECT"})
            orden << QString::fromLatin1(base) + QString::number(n).rightJustified(2, u'0');
    orden << QStringLiteral("NPI");
    return orden;
}

} // namespace

ClsOcitems::ClsOcitems()
    : RegistroBase(QStringLiteral("OCITEMS"), QStringLiteral("Items"),
                   DescripcionTabla::Compartidas<camposOcitems>(), Sellos{})
{
    setOrdenDeInsercion(ordenDeInsercionOcitems());
}

// The schema is wider than the record: six columns are added here and not in camposOcitems, so
// they neither move the accessors' positions nor enter the insert order.
Esquema::Tabla ClsOcitems::Descripcion()
{
    Esquema::Tabla t = DescripcionTabla::Tabla(QStringLiteral("OCITEMS"), camposOcitems(), false,
                                               {{QStringLiteral("ARTICULO")}});
    // What the class holds no value of: the approval the header stamps on its items, the
    // stamps of an update, and the prices in each currency that the goods reception reads of
    // an order whose prices are frozen.
    t.columnas.push_back(Esquema::Texto("USRAPROB", 8));
    t.columnas.push_back(Esquema::De("FECAPROB", Esquema::Tipo::Fecha));
    t.columnas.push_back(Esquema::Texto("USRMOD", 8));
    t.columnas.push_back(Esquema::De("FECMOD", Esquema::Tipo::FechaHora));
    t.columnas.push_back(Esquema::De("PRECIOML", Esquema::Tipo::Doble));
    t.columnas.push_back(Esquema::De("PRECIOME", Esquema::Tipo::Doble));
    return t;
}

// Adds the size to the first position of its kind: received size 3 is 26 + 3 = 29. The range check
// matters because ordered size 15 would otherwise land on 26, the first received size.
double ClsOcitems::deTalle(int primera, int talle) const
{
    return numeroDe(primera + ColumnasDocumento::Talle(talle));
}

void ClsOcitems::aTalle(int primera, int talle, double v)
{
    asigno(primera + ColumnasDocumento::Talle(talle), v);
}

// The text depends only on whether the item exists; the key values are not quoted in it.
QString ClsOcitems::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Item Existente.") : QStringLiteral("Item Inexistente.");
}

bool ClsOcitems::Leer(const QString &IDProveedor, const QString &IDNumero, const QString &IDItem,
                      bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDProveedor, IDNumero, IDItem}, MensajeInexistente, poClausula);
}

bool ClsOcitems::Existe(const QString &IDProveedor, const QString &IDNumero, const QString &IDItem,
                        bool MensajeExistente)
{
    return ExistePorClave({IDProveedor, IDNumero, IDItem}, MensajeExistente);
}

// With an item number this deletes one row by its key; with a blank one it deletes by supplier and
// order number alone.
bool ClsOcitems::Eliminar(const QString &IDProveedor, const QString &IDNumero,
                          const QString &IDItem)
{
    if (!IDItem.trimmed().isEmpty())
        return EliminarPorClave({IDProveedor, IDNumero, IDItem});
    // The dash only fills the item's place, so that it is not blank when the keys are resolved; it
    // never reaches the statement.
    const QStringList claves = clavesEfectivas({IDProveedor, IDNumero, QStringLiteral("-")});
    QVariantList valores;
    // Takes supplier and number, in the order of the two placeholders below, and drops the dash.
    for (int k = 0; k < 2; ++k)
        valores << RutinasBaseDatos::ValorTexto(claves.value(k));
    // An order may have no items at all.
    return ejecuto(ConexionActiva()->DeleteFrom +
                       QStringLiteral(" OCITEMS WHERE PROVEEDOR = ? AND NUMERO = ?"),
                   valores, Titulo(Operacion::Eliminar));
}
