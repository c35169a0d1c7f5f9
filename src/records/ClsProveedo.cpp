/*
 * Keeps the supplier record: one column list defines both the layout in memory and the table
 * description, and the methods search by alternate codes, guard and carry out deletion, and apply
 * the confidentiality level. Reading by key and running statements are left to the base record,
 * with values passed apart from the SQL text. VerificarEliminacion and Eliminar go together: the
 * first asks whether other documents name the supplier, the second removes the dependent rows and
 * then the supplier. The level rule exists twice, as SQL in CondicionNivel and as C++ in
 * NivelVisible, and the two must keep giving the same answer.
 */
#include "ClsProveedo.h"

#include "ClsEmailsprov.h"
#include "DescripcionTabla.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using T = RegistroBase::Tipo;

// The order of the entries binds the header, whose accessors address columns by position counted
// from 0: CALCPIBPR is 10, AUXILIAR1 is 31 and RETIIBBCF, the last, is 88. A column inserted in
// the middle would shift the accessors after it onto the wrong data. IMPUTACRML and IMPUTACRME
// take positions 79 and 80, which is why the header jumps from 78 to 81.
std::vector<DescripcionTabla::Campo> camposProveedo()
{
    // An entry gives name, type, text width, whether it is part of the key and, for some, a
    // default; dates and Simple numbers carry width 0. FECALTA falls at position 40, the number
    // the header passes to RegistroAuditado, so the two must change together.
    return {{QStringLiteral("NUMERO"), T::Texto, 7, true},
            {QStringLiteral("RAZONSOC"), T::Texto, 50, false},
            {QStringLiteral("DIRECCION"), T::Texto, 40, false},
            {QStringLiteral("LOCALIDAD"), T::Texto, 30, false},
            {QStringLiteral("CODPOSTAL"), T::Texto, 8, false},
            {QStringLiteral("PROVINCIA"), T::Texto, 2, false},
            {QStringLiteral("PAIS"), T::Texto, 20, false},
            {QStringLiteral("IMPUESTO"), T::Texto, 3, false},
            {QStringLiteral("CUIT"), T::Texto, 15, false},
            {QStringLiteral("IGRBRT"), T::Texto, 15, false},
            {QStringLiteral("CALCPIBPR"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("TELEFONOS"), T::Texto, 40, false},
            {QStringLiteral("DESCUENTO"), T::Simple, 0, false},
            {QStringLiteral("CODFACT"), T::Texto, 2, false},
            {QStringLiteral("CONDCPA"), T::Texto, 3, false},
            {QStringLiteral("TRANSPORTE"), T::Texto, 3, false},
            {QStringLiteral("FECULTVTA"), T::Fecha, 0, false},
            {QStringLiteral("IMPUTACML"), T::Texto, 12, false},
            {QStringLiteral("IMPUTACME"), T::Texto, 12, false},
            {QStringLiteral("AGRUPA"), T::Texto, 10, false},
            {QStringLiteral("CONSTANCIA"), T::Texto, 2, false, QStringLiteral("1")},
            {QStringLiteral("RETIVA"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("RETGAN"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("RETSUS"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("RETSUSS"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("RETSEGUR"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("RETCONSTRU"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("ORDENCHEQ"), T::Texto, 50, false},
            {QStringLiteral("ORDENBONO"), T::Texto, 50, false},
            {QStringLiteral("GENERAEST"), T::Texto, 1, false, QStringLiteral("S")},
            {QStringLiteral("CODIGOCUIT"), T::Texto, 2, false},
            {QStringLiteral("AUXILIAR1"), T::Texto, 50, false},
            {QStringLiteral("AUXILIAR2"), T::Texto, 50, false},
            {QStringLiteral("AUXILIAR3"), T::Texto, 50, false},
            {QStringLiteral("AUXILIAR4"), T::Texto, 50, false},
            {QStringLiteral("EMAIL"), T::Texto, 255, false},
            {QStringLiteral("WEB"), T::Texto, 100, false},
            {QStringLiteral("FECVTOGAN"), T::Fecha, 0, false},
            {QStringLiteral("FECVTOIVA"), T::Fecha, 0, false},
            {QStringLiteral("FECVTOSUSS"), T::Fecha, 0, false},
            {QStringLiteral("FECALTA"), T::FechaHora, 0, false},
            {QStringLiteral("USUARIO"), T::Texto, 20, false},
            {QStringLiteral("FECMOD"), T::FechaHora, 0, false},
            {QStringLiteral("USRMOD"), T::Texto, 20, false},
            {QStringLiteral("EXCLUSIONIVA"), T::Simple, 0, false},
            {QStringLiteral("FECVTOEXI"), T::Fecha, 0, false},
            {QStringLiteral("EXCLUSIONGAN"), T::Simple, 0, false},
            {QStringLiteral("FECVTOEXG"), T::Fecha, 0, false},
            {QStringLiteral("FECINFBCO"), T::Fecha, 0, false},
            {QStringLiteral("FORMAPAGO"), T::Texto, 2, false},
            {QStringLiteral("CUENTA"), T::Texto, 30, false},
            {QStringLiteral("JURISDICCION1"), T::Texto, 2, false},
            {QStringLiteral("CODIGOIB1"), T::Texto, 1, false},
            {QStringLiteral("JURISDICCION2"), T::Texto, 2, false},
            {QStringLiteral("CODIGOIB2"), T::Texto, 1, false},
            {QStringLiteral("JURISDICCION3"), T::Texto, 2, false},
            {QStringLiteral("CODIGOIB3"), T::Texto, 1, false},
            {QStringLiteral("JURISDICCION4"), T::Texto, 2, false},
            {QStringLiteral("CODIGOIB4"), T::Texto, 1, false},
            {QStringLiteral("JURISDICCION5"), T::Texto, 2, false},
            {QStringLiteral("CODIGOIB5"), T::Texto, 1, false},
            {QStringLiteral("JURISDICCION6"), T::Texto, 2, false},
            {QStringLiteral("CODIGOIB6"), T::Texto, 1, false},
            {QStringLiteral("SERVICIOS"), T::Texto, 2, false, QStringLiteral("N")},
            {QStringLiteral("VTOCAI"), T::Fecha, 0, false},
            {QStringLiteral("CAI"), T::Texto, 20, false},
            {QStringLiteral("FISCAL"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("RETLIM"), T::Texto, 1, false, QStringLiteral("N")},
            {QStringLiteral("FECVTOIB1"), T::Fecha, 0, false},
            {QStringLiteral("FECVTOIB2"), T::Fecha, 0, false},
            {QStringLiteral("FECVTOIB3"), T::Fecha, 0, false},
            {QStringLiteral("FECVTOIB4"), T::Fecha, 0, false},
            {QStringLiteral("FECVTOIB5"), T::Fecha, 0, false},
            {QStringLiteral("FECVTOIB6"), T::Fecha, 0, false},
            {QStringLiteral("FECINHAB"), T::Fecha, 0, false},
            {QStringLiteral("CCOSTOSML"), T::Texto, 12, false},
            {QStringLiteral("CCOSTOSME"), T::Texto, 12, false},
            {QStringLiteral("ANEGOCIOML"), T::Texto, 12, false},
            {QStringLiteral("ANEGOCIOME"), T::Texto, 12, false},
            {QStringLiteral("IMPUTACRML"), T::Texto, 12, false},
            {QStringLiteral("IMPUTACRME"), T::Texto, 12, false},
            {QStringLiteral("CCOSTOSRML"), T::Texto, 12, false},
            {QStringLiteral("CCOSTOSRME"), T::Texto, 12, false},
            {QStringLiteral("ANEGOCIORML"), T::Texto, 12, false},
            {QStringLiteral("ANEGOCIORME"), T::Texto, 12, false},
            {QStringLiteral("TERCERMONEDA"), T::Texto, 1, false},
            {QStringLiteral("CODOTRSIS"), T::Texto, 15, false},
            {QStringLiteral("RETIIBBBA"), T::Simple, 0, false},
            {QStringLiteral("RETIIBBCF"), T::Simple, 0, false}};
}

} // namespace

// Built from the same list as Descripcion, so a column added there reaches both the record and the
// table description.
ClsProveedo::ClsProveedo()
    : RegistroAuditado(QStringLiteral("PROVEEDO"), QStringLiteral("Proveedor"),
                    DescripcionTabla::Columnas(camposProveedo()))
{
}

Esquema::Tabla ClsProveedo::Descripcion()
{
    // The deletion of a tax code asks whether a supplier bears it; the alternate codes are
    // searched by.
    return DescripcionTabla::Tabla(QStringLiteral("PROVEEDO"), camposProveedo(), false,
                                   {{QStringLiteral("IMPUESTO")},
                                    {QStringLiteral("IGRBRT")},
                                    {QStringLiteral("CUIT")},
                                    {QStringLiteral("CODOTRSIS")}});
}

// The columns are tried in order of precedence and the first match ends the search: a text that is
// one supplier's IGRBRT and another's CUIT gives the former. The supplier found is loaded into
// this object by Leer, whose result is returned as it is, without going on to the remaining
// columns.
bool ClsProveedo::Buscar(const QString &IDNumero)
{
    const QVariantList valores{RutinasBaseDatos::ValorTexto(IDNumero)};
    for (const char *columna : {"IGRBRT", "CUIT", "CODOTRSIS"}) {
        Recordset rst;
        // A placeholder can stand for a value but not for a column name, so the name is joined in
        // from the fixed list above and the searched text stays bound. When several suppliers
        // share a code, the ordering makes the first NUMERO win, so the choice does not depend on
        // how the rows are stored.
        if (abro(QStringLiteral("SELECT NUMERO FROM PROVEEDO WHERE ") + QLatin1String(columna) +
                     QStringLiteral(" = ? ORDER BY NUMERO"),
                 &valores, Titulo(Operacion::Leer), rst))
            return Leer(rst.Texto(QStringLiteral("NUMERO")).trimmed());
    }
    return false;
}

// Asks about six kinds of use, with the same effective key in the queries and in the message. The
// supplier's own partner rows (PROVPARSOC by PROVEEDOR) do not count as an obstacle, because
// Eliminar removes them; membership in another supplier's partnership does.
bool ClsProveedo::VerificarEliminacion(const QString &IDNumero, bool MensajeEliminacion)
{
    const QString clave = clavesEfectivas({IDNumero}).value(0);
    const QVariant proveedor = RutinasBaseDatos::ValorTexto(clave);
    // Serves the tables that name the supplier in PROVEEDOR alone. RETENCIO and PROVPARSOC also
    // use INTEGRANTE and need their own statements, and the one with two placeholders takes the
    // value twice.
    const auto en = [](const char *tabla) -> QString {
        return QStringLiteral("SELECT PROVEEDOR FROM ") + QLatin1String(tabla) +
               QStringLiteral(" WHERE PROVEEDOR = ?");
    };
    // A member taken out of a partnership would leave the partners' shares short of 100 %:
    // the partnership must be recomposed first.
    return NadaImpide(
        {{en("CTAPRO"),
          {proveedor},
          QStringLiteral(" Con Movimientos en Cuenta Corriente. No puede ser Eliminado.")},
         {en("OCCABEZA"),
          {proveedor},
          QStringLiteral(" Con Ordenes de Compra. No puede ser Eliminado.")},
         {en("OPCABEZA"),
          {proveedor},
          QStringLiteral(" Con Ordenes de Pagos Transitorias. No puede ser Eliminado.")},
         {QStringLiteral("SELECT PROVEEDOR FROM RETENCIO WHERE (PROVEEDOR = ? OR INTEGRANTE = ?)"),
          {proveedor, proveedor},
          QStringLiteral(" Con Retenciones. No puede ser Eliminado.")},
         {en("OIITEMS"),
          {proveedor},
          QStringLiteral(" Con Ordenes de Importación. No puede ser Eliminado.")},
         {QStringLiteral("SELECT PROVEEDOR FROM PROVPARSOC WHERE INTEGRANTE = ?"),
          {proveedor},
          QStringLiteral(" Integrante de Composición Societaria. No puede ser Eliminado.")}},
        MensajeEliminacion, QStringLiteral("Proveedor ") + clave);
}

// Makes none of the checks of VerificarEliminacion, so the caller asks that first. A failure
// halfway leaves the earlier deletions done, and only a rollback of the caller's transaction
// restores them.
bool ClsProveedo::Eliminar(const QString &IDNumero)
{
    // The key is resolved once, so the dependent rows and the supplier's own row are deleted for
    // the same code.
    const QString clave = clavesEfectivas({IDNumero}).value(0);
    const QVariant proveedor = RutinasBaseDatos::ValorTexto(clave);
    // The opening words of the deletion come from the connection, which must therefore be set
    // before this call; the added blank separates them from the table name.
    const QString borro = ConexionActiva()->DeleteFrom + QLatin1Char(' ');
    struct Paso
    {
        QString sentencia;
        QVariantList valores;
        const char *titulo;
    };
    // DESCRIPCIONES needs both conditions: CLIPROV alone would also match rows of another TIPO
    // that carry the same code. PROVPARSOC is cleared twice, once as the supplier that has
    // partners and once as the partner of another.
    const Paso pasos[] = {{borro + QStringLiteral("EMAILSPROV WHERE PROVEEDOR = ?"),
                           {proveedor},
                           "Eliminando Emails Proveedor"},
                          {borro + QStringLiteral("DESCRIPCIONES WHERE TIPO = ? AND CLIPROV = ?"),
                           {QStringLiteral("P"), proveedor},
                           "Eliminando Descripciones"},
                          {borro + QStringLiteral("PROVPERCEP WHERE PROVEEDOR = ?"),
                           {proveedor},
                           "Eliminando Percepciones"},
                          {borro + QStringLiteral("PROVPARSOC WHERE PROVEEDOR = ?"),
                           {proveedor},
                           "Eliminando Participacion Societaria"},
                          {borro + QStringLiteral("PROVPARSOC WHERE INTEGRANTE = ?"),
                           {proveedor},
                           "Eliminando Participacion Societaria"}};
    for (const Paso &p : pasos)
        if (!ejecuto(p.sentencia, p.valores, QString::fromUtf8(p.titulo)))
            return false;
    return EliminarPorClave({clave});
}

// Works on the supplier currently held, so one must have been read or its NUMERO set before.
QString ClsProveedo::LeerEmail(const QString &IDTipo)
{
    ClsEmailsprov emails;
    // The auxiliary record has no connection of its own choosing; giving it this one makes the
    // read run where the supplier was read.
    emails.setConexionActiva(*ConexionActiva());
    return emails.LeerEmail(NUMERO(), IDTipo);
}

// Exactly one value is appended to the list, so the caller must place the condition in its
// statement where its placeholder falls in the same order as the values.
QString ClsProveedo::CondicionNivel(const QString &nivel, QVariantList &valores,
                                    const QString &alias)
{
    // The same rule as NivelVisible: the level is the first character when it is a digit, and
    // anything else (a letter, a blank, a NULL) counts as 0, so a text comparison of the
    // single digits orders them as numbers.
    const QString primero = nivel.left(1);
    // A level "3X" binds "3", while "X3" or an empty text binds "0".
    valores << (primero >= u"0" && primero <= u"9" && !primero.isEmpty() ? primero
                                                                         : QStringLiteral("0"));
    const QString columna =
        alias.isEmpty() ? QStringLiteral("AUXILIAR1") : alias + QStringLiteral(".AUXILIAR1");
    // Both marks are filled by the single arg call. With "3" bound, an AUXILIAR1 of "5A" compares
    // '5' with '3' and is hidden, while "A5" takes the ELSE branch, counts as '0' and is shown.
    return QStringLiteral("CASE WHEN SUBSTR(COALESCE(%1,''),1,1) BETWEEN '0' AND '9' "
                          "THEN SUBSTR(%1,1,1) ELSE '0' END <= ?")
        .arg(columna);
}

bool ClsProveedo::VisibleParaNivel(const QString &nivel) const
{
    return NivelVisible(AUXILIAR1(), nivel);
}

// toInt gives 0 for text that is not a number, which makes letters and blanks level 0 without a
// separate test. Only one character counts: "12" is level 1, so a user of level "1" sees it, and
// one of level "0" or with no level does not.
bool ClsProveedo::NivelVisible(const QString &auxiliar1, const QString &nivel)
{
    return auxiliar1.left(1).trimmed().toInt() <= nivel.left(1).trimmed().toInt();
}
