/*
 * Defines the columns of a browse grid over the PROVEEDO table and builds the matching select text
 * from that same list. Columnas() is the single source: Select() passes its result to
 * GrillaPartes::SelectColumnas, so a column added to the list reaches both the grid and the query.
 * EsSaldo() marks the entries that are computed rather than stored, and Select() hands it over as
 * a predicate so that they are treated apart. The only state is the column list, built on first
 * use and not changed afterwards.
 */
#include "GrillaProveedores.h"

#include "GrillaPartes.h"

namespace GrillaProveedores {

// Returns a reference to a function-local static, so callers may keep it, or pointers to its
// elements, for the life of the program.
const std::vector<ColumnaGrilla> &Columnas()
{
    // Each entry gives the field name, the heading and a number format, which is empty for the
    // columns that need none; with "##0.00" a DESCUENTO of 12.5 shows as 12.50. The field names
    // end up in the SQL, so they must be real columns of PROVEEDO unless EsSaldo() recognises
    // them.
    static const std::vector<ColumnaGrilla> columnas =
        GrillaPartes::Columnas({{"NUMERO", "Número", ""},
                                {"RAZONSOC", "Razón Social", ""},
                                {"DIRECCION", "Dirección", ""},
                                {"LOCALIDAD", "Localidad", ""},
                                {"CODPOSTAL", "Código Postal", ""},
                                {"PROVINCIA", "Provincia", ""},
                                {"PAIS", "País", ""},
                                {"IMPUESTO", "Impuesto", ""},
                                {"CODIGOCUIT", "Código C.U.I.T.", ""},
                                {"CUIT", "C.U.I.T.", ""},
                                {"IGRBRT", "Ingresos Brutos", ""},
                                {"TELEFONOS", "Teléfonos", ""},
                                {"DESCUENTO", "Bonificación", "##0.00"},
                                {"CODFACT", "C.Fac.", ""},
                                {"CONDCPA", "C.Cpra.", ""},
                                {"GENERAEST", "Estadísticas", ""},
                                {"TRANSPORTE", "Transporte", ""},
                                {"FECULTVTA", "Ultima Compra", ""},
                                {"IMPUTACML", "Imputación M.L.", ""},
                                {"IMPUTACME", "Imputación M.E.", ""},
                                {"AGRUPA", "Agrupamiento", ""},
                                {"CONSTANCIA", "Constancia", ""},
                                {"RETIVA", "Retención I.V.A.", ""},
                                {"FECVTOIVA", "Vto. I.V.A.", ""},
                                {"FECVTOEXI", "Vto. Exclusión I.V.A.", ""},
                                {"EXCLUSIONIVA", "% Exclusión I.V.A.", "##0.00"},
                                {"RETGAN", "Retención Ganancias", ""},
                                {"FECVTOGAN", "Vto. Ganancias", ""},
                                {"FECVTOEXG", "Vto. Exclusión Ganancias", ""},
                                {"EXCLUSIONGAN", "% Exclusión Ganancias", "##0.00"},
                                {"JURISDICCION1", "Jurisdicción 1", ""},
                                {"CODIGOIB1", "Ret. I.B. 1", ""},
                                {"JURISDICCION2", "Jurisdicción 2", ""},
                                {"CODIGOIB2", "Ret. I.B. 2", ""},
                                {"JURISDICCION3", "Jurisdicción 3", ""},
                                {"CODIGOIB3", "Ret. I.B. 3", ""},
                                {"JURISDICCION4", "Jurisdicción 4", ""},
                                {"CODIGOIB4", "Ret. I.B. 4", ""},
                                {"JURISDICCION5", "Jurisdicción 5", ""},
                                {"CODIGOIB5", "Ret. I.B. 5", ""},
                                {"JURISDICCION6", "Jurisdicción 6", ""},
                                {"CODIGOIB6", "Ret. I.B. 6", ""},
                                {"ORDENCHEQ", "Orden del Cheque", ""},
                                {"RETSUS", "Eventual", ""},
                                {"RETCONSTRU", "Constructoras", ""},
                                {"EMAIL", "E-Mail", ""},
                                {"WEB", "WEB", ""}},
                               {{"FECINFBCO", "Fecha Información", ""},
                                {"CUENTA", "Cuenta", ""},
                                {"FORMAPAGO", "Forma de Pago", ""},
                                {"VTOCAI", "Vencimiento CAI", ""},
                                {"CAI", "CAI", ""},
                                {"FISCAL", "Comprobante", ""},
                                {"ORDENBONO", "Orden Bonos", ""},
                                {"RETLIM", "Limpieza", ""},
                                {"FECINHAB", "Inhabilitación", ""},
                                {"RETSEGUR", "Seguridad", ""},
                                {"RETSUSS", "Gral.Contribuciones", ""},
                                {"CALCPIBPR", "Situación I.B.", ""},
                                {"FECVTOSUSS", "Vto. S.U.S.S.", ""},
                                {"TERCERMONEDA", "Moneda", ""},
                                {"SALDOML", "Saldo M.L.", ""},
                                {"SALDOME", "Saldo M.E.", ""},
                                {"CODOTRSIS", "Código Otro Sistema", ""},
                                {"SERVICIOS", "Clasificación", ""},
                                {"RETIIBBBA", "% Ret. IIBB Bs.As.", "#0.00"},
                                {"RETIIBBCF", "% Ret. IIBB CABA", "#0.00"}});
    return columnas;
}

bool EsSaldo(const QString &dataField)
{
    // These names must match the entries of Columnas() letter for letter: a balance missing here
    // would be asked of PROVEEDO as if it were stored.
    return GrillaPartes::EsUnaDe(dataField, {"SALDOML", "SALDOME"});
}

QString Select(bool verSaldo)
{
    // The balances are in Columnas() but not in the table, so the predicate is needed even when
    // verSaldo is false.
    QString select = GrillaPartes::SelectColumnas(Columnas(), EsSaldo);
    // Goes between the column list and the FROM. No separator is written here, so the comma has to
    // come from the GrillaPartes texts. The last argument names the same table as the FROM below,
    // so the two must change together.
    if (verSaldo)
        select += GrillaPartes::SaldosCuenta(QStringLiteral("CTAPRO"), QStringLiteral("PROVEEDOR"),
                                             QStringLiteral("PROVEEDO"));
    // The spaces at both ends matter: the first parts FROM from the last column, the second lets a
    // caller append a WHERE or ORDER BY directly.
    return select + QStringLiteral(" FROM PROVEEDO ");
}

} // namespace GrillaProveedores
