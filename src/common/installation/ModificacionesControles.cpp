/*
 * Runs the checks and lookups that the document windows call, each as a parameterised query on the
 * company's database. The yes-or-no checks tell the user in a dialog why something is refused,
 * while the readers fill output arguments or return a text. The small helpers at the top carry the
 * shared work: suma reduces a query to one number, leoPedido fetches an order item by its four
 * keys, and clavePelicula builds the key that both film functions use. The only state kept between
 * calls is the supervisor approval callback, which has to be installed before
 * PidoAprobacionVencidas can obtain an approval. Film numbering is the only part that writes to
 * the database.
 */
#include "ModificacionesControles.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

namespace Modificaciones {

namespace {

// How many times a film number is taken again after another workstation changed its row.
constexpr int kIntentosPelicula = 10;

// Reduces a query to the first column of its first row. When Abro gives false the result is 0, so
// callers read 0 as nothing found.
double suma(const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    return ApoyoRutinas::Abro(rst, sentencia, valores) ? rst.Fields(0).toDouble() : 0;
}

// Holds the one approval callback. Being a local static it is built on first use, so installing it
// does not depend on the initialisation order of other sources. It is empty until
// InstaloAprobacionSupervisor runs.
AprobacionSupervisor &aprobacion()
{
    static AprobacionSupervisor a;
    return a;
}

// Trimming and upper-casing make " ab12 " and "AB12" reach the same row, SIPA1AB12, both when
// checking and when numbering.
QString clavePelicula(const QString &pelicula)
{
    return QStringLiteral("SIPA1") + pelicula.trimmed().toUpper();
}

// Takes pointers because an initializer_list cannot hold references, and this avoids copying the
// strings. A key of spaces alone counts as empty.
bool algunaVacia(std::initializer_list<const QString *> claves)
{
    for (const QString *c : claves)
        if (c->trimmed().isEmpty())
            return true;
    return false;
}

// The row of an order item by its keys, with the columns asked for.
bool leoPedido(const QString &columnas, const QString &tipo, const QString &cliente,
               const QString &pedido, const QString &item, Recordset &rst)
{
    // With a blank key no query is run and rst stays as the caller passed it.
    if (algunaVacia({&tipo, &cliente, &pedido, &item}))
        return false;
    // The column list becomes part of the SQL text, so callers pass fixed names from the code; the
    // key values are bound to the placeholders in the order of the WHERE clause.
    return ApoyoRutinas::Abro(
        rst,
        QStringLiteral("SELECT ") + columnas +
            QStringLiteral(" FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ? "
                           "AND ITEM = ?"),
        {tipo.trimmed(), cliente.trimmed(), pedido.trimmed(), item.trimmed()});
}

} // namespace

// The mensaje flag decides only whether the user is told; the result is the same with or without
// it.
bool ValidoContrato(const QString &contrato, bool mensaje)
{
    const QString titulo = QStringLiteral("Validación del Contrato");
    if (contrato.trimmed().isEmpty()) {
        if (mensaje)
            Dialogos::MsgBox(QStringLiteral("Ingrese el Número de Contrato."),
                             Dialogos::Icono::Informacion, titulo);
        return false;
    }
    // Finding the row is enough: no column of the contract is looked at.
    Recordset rst;
    if (ApoyoRutinas::Abro(rst, QStringLiteral("SELECT NUMERO FROM CONTRATOS WHERE NUMERO = ?"),
                           {contrato.trimmed()}))
        return true;
    if (mensaje)
        Dialogos::MsgBox(QStringLiteral("No se encontró el Contrato ") + contrato.trimmed() +
                             QLatin1Char('.'),
                         Dialogos::Icono::Informacion, titulo);
    return false;
}

// Checks local and foreign balances separately and never adds them together, since they are in
// different currencies. One positive rounded total is enough to refuse.
bool ControloVencidasImpagas(const QString &cliente, const QDate &fecha, const QString &tipo)
{
    // The user is the name the login wrote, whole: "SUPERVIS" is not SUPER.
    if (tipo != QLatin1String("FC") || PerfilUsuario.left(8).trimmed() == QLatin1String("SUPER"))
        return true;
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    // The %1 takes the balance column, so one condition serves both currencies, while the question
    // marks stay for the bound values. The date comparison is strict: a voucher due on the invoice
    // date itself is not yet overdue.
    const QString condicion =
        QStringLiteral(" FROM CTACLI WHERE CLIENTE = ? AND MONEDAORIG = ? AND %1 > 0 AND "
                       "FECVENC < ?");
    // The sum is rounded before it is compared, so a residue below the rounding precision does not
    // block the customer.
    const double local = RutinasGenerales::RedondeoImportes(
        suma(QStringLiteral("SELECT SUM(SALDOML)") + condicion.arg(QStringLiteral("SALDOML")),
             {cliente.trimmed(), QStringLiteral("L"), fecha}),
        dec);
    // The foreign total is queried only when the local one did not already decide. It is rounded
    // to two decimals, so a leftover of 0.004 counts as 0.
    const double extranjera =
        local > 0
            ? 0
            : RutinasGenerales::RedondeoDosDecimales(suma(
                  QStringLiteral("SELECT SUM(SALDOME)") + condicion.arg(QStringLiteral("SALDOME")),
                  {cliente.trimmed(), QStringLiteral("E"), fecha}));
    if (local <= 0 && extranjera <= 0)
        return true;
    Dialogos::MsgBox(QStringLiteral("El Cliente Tiene Facturas Vencidas Impagas, NO se puede "
                                    "Facturar."),
                     Dialogos::Icono::Informacion, QStringLiteral("Control de Facturas"));
    return false;
}

// Replaces whatever callback was there before; an empty one takes the approval away.
void InstaloAprobacionSupervisor(AprobacionSupervisor a)
{
    aprobacion() = std::move(a);
}

// Counts the overdue vouchers and, if there are some, lets the user ask for approval. With an
// invoice of 20 March and 5 grace days the limit is 15 March: a voucher due on the 14th counts,
// one due on the 15th does not.
bool PidoAprobacionVencidas(const QString &cliente, const QDate &fecha, int diasGracia,
                            const QString &tipo)
{
    if (tipo != QLatin1String("FC"))
        return true;
    // The due date plus the grace days, compared with the invoice date: the same as the due
    // date compared with the invoice date less the grace days.
    const int vencidas = static_cast<int>(suma(
        QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CLIENTE = ? AND FECVENC < ? AND "
                       "((MONEDAORIG = 'L' AND SALDOML > 0) OR (MONEDAORIG = 'E' AND SALDOME > "
                       "0))"),
        {cliente.trimmed(), fecha.addDays(-diasGracia)}));
    if (vencidas <= 0)
        return true;
    // Anything but Yes refuses the invoice without asking for the password.
    if (Dialogos::MsgBox(QStringLiteral("El Cliente tiene ") + QString::number(vencidas) +
                             QStringLiteral(" Factura(s) Vencida(s) Impaga(s).\n\nDesea que el "
                                            "usuario SUPER apruebe la Factura ?"),
                         Dialogos::Icono::Pregunta, QStringLiteral("Control de Facturas"),
                         Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return false;
    // The callback is tested first because calling an empty std::function throws; with none
    // installed the invoice is refused.
    return aprobacion() && aprobacion()();
}

// A film whose text under its key is blank counts as having no numbering.
bool ExisteNumeracionPelicula(const QString &pelicula)
{
    return !RutinasPemrin::LeoFuncionTablas(clavePelicula(pelicula)).trimmed().isEmpty();
}

// Takes the next number by reading the row, adding one and saving. Each attempt opens a new
// recordset, so after a rejected save the count starts from the value now stored. A film without a
// row and attempts running out give the same "SIN NUMERO".
QString ObtengoNumeroPelicula(const QString &pelicula)
{
    clsConexion &cn = Gestion();
    for (int intento = 0; intento < kIntentosPelicula; ++intento) {
        Recordset rst;
        if (!cn.OpenRecordset(QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE = ?"),
                              {clavePelicula(pelicula)}, rst, 2, cn.UbicacionCursor) ||
            rst.Eof())
            return QStringLiteral("SIN NUMERO");
        // Only the first eight characters count: "00000041" gives "00000042". A blank or
        // non-numeric text converts to 0, so the first number is "00000001".
        const QString numero =
            QString::number(rst.Texto(QStringLiteral("FUNCION")).left(8).toLongLong() + 1)
                .rightJustified(8, QLatin1Char('0'));
        rst.setField(QStringLiteral("FUNCION"), numero);
        QString titulo = QStringLiteral("Al grabar la numeración de Películas");
        // The number is handed out only once the save succeeded, so it is never returned while the
        // row still holds the old count.
        if (RutinasBaseDatos::GraboRecordset(rst, false, titulo, cn))
            return numero;
    }
    return QStringLiteral("SIN NUMERO");
}

// The result reads the opposite way to the name: true means blocked. The presence of a row is what
// blocks. The three parts are joined as they come, without trimming, so their padding must match
// that of the stored keys.
bool ControloArticuloHabilitado(const QString &codigo, const QString &marca,
                                const QString &sucursal)
{
    Recordset rst;
    if (!ApoyoRutinas::Abro(rst, QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE = ?"),
                            {QString(QStringLiteral("SIWS1") + codigo + marca + sucursal)}))
        return false;
    Dialogos::MsgBox(QStringLiteral("Usted NO esta habilitado para operar con este artículo."),
                     Dialogos::Icono::Informacion, QStringLiteral("Control de Artículos"));
    return true;
}

void BuscoEscalaCantidad(const QString &cliente, const QString &articulo, double &valor,
                         const QDate &fecha, double cantidad)
{
    // The season is named by the year it starts in: 15 March 2024 falls before 1 May, so it gives
    // 2023 and the range 1 May 2023 to 30 April 2024, while 10 June 2024 gives 2024.
    const int anio = fecha.year() - (fecha < QDate(fecha.year(), 5, 1) ? 1 : 0);
    // Takes the largest single item line, not the season's total, and only from movement codes
    // whose TABLAS row carries 'FC' in ALFA02. With no such line it is 0.
    const double mayor = RutinasGenerales::RedondeoDecimales(
        suma(QStringLiteral("SELECT MAX(I.UNIDADES) FROM ITITEMS I INNER JOIN ITCABEZA C ON "
                            "C.FECEMISION = I.FECEMISION AND C.CODMOV = I.CODMOV AND "
                            "C.NROCOMP = I.NROCOMP AND C.LETRA = I.LETRA INNER JOIN TABLAS T ON "
                            "T.CLAVE = ") +
                 RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                QStringLiteral("I.CODMOV")) +
                 QStringLiteral(" WHERE C.CLIENTE = ? AND I.ARTICULO = ? AND I.FECEMISION >= ? "
                                "AND I.FECEMISION <= ? AND T.ALFA02 = 'FC'"),
             {cliente.trimmed(), articulo.trimmed(), QDate(anio, 5, 1), QDate(anio + 1, 4, 30)}),
        0);
    // An order of 120 from a customer who once took 300 is measured as 300.
    const double medida = qMax(RutinasGenerales::RedondeoDecimales(cantidad, 0), mayor);
    Recordset rst;
    if (!ApoyoRutinas::Abro(
            rst, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE LIKE ? ORDER BY CLAVE"),
            {QString(QStringLiteral("SI981") + Gestion().WildCard)}))
        return;
    // Reset only after the brackets were opened, which is what lets the incoming value survive
    // when there are none. Once brackets exist, a measure outside all of them gives 0.
    valor = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString f = rst.Texto(QStringLiteral("FUNCION"));
        // Reads a nine-character number at a position counted from 1: lower limit at 1, upper
        // limit at 11, discount at 21. A blank field reads as 0.
        const auto numero = [&f](int desde) { return f.mid(desde - 1, 9).trimmed().toDouble(); };
        // Both limits are inclusive. The loop does not stop at a match, so where brackets overlap
        // the last one in key order wins. Limits 100 and 500 with 7.5 give 7.5 for a measure of
        // 300.
        if (numero(1) <= medida && numero(11) >= medida)
            valor = RutinasGenerales::RedondeoDosDecimales(numero(21));
    }
}

// Both outputs are cleared first, so a customer without entries gets 0 and an empty day.
void LeoUltimaEntradaViruta(const QString &cliente, const QDate &fecha, double &cantidad,
                            QString &dia)
{
    cantidad = 0;
    dia.clear();
    Recordset rst;
    // Entries are summed per day with the newest day first, and only that first row is used: 30
    // and 20 units on 5 March and 10 on 1 March give 50 for 5 March.
    if (!ApoyoRutinas::Abro(
            rst,
            QStringLiteral("SELECT I.FECEMISION, SUM(I.UNIDADES) AS U FROM ITITEMS I INNER "
                           "JOIN ITCABEZA C ON C.FECEMISION = I.FECEMISION AND C.CODMOV = "
                           "I.CODMOV AND C.NROCOMP = I.NROCOMP AND C.LETRA = I.LETRA WHERE "
                           "C.CLIENTE = ? AND I.FECEMISION <= ? AND I.ARTICULO = 'VIRUTA' AND "
                           "I.ES = 'E' GROUP BY I.FECEMISION ORDER BY I.FECEMISION DESC"),
            {cliente.trimmed(), fecha}))
        return;
    cantidad = rst.Fields(QStringLiteral("U")).toDouble();
    dia = FormatoFecha::Texto(rst.Fields(QStringLiteral("FECEMISION")).toDate());
}

// Adds two groups of signed movements, the second weighted by 1.1, and turns the sign round. With
// au = -100 and bu = 40 the units are -(-100 + 44) = 56.
void CalculoSaldoViruta(const QString &cliente, const QDate &fecha, double &bultos,
                        double &unidades)
{
    const QString base =
        QStringLiteral("SELECT SUM(I.PIEZAS*I.SIGNO) AS B, SUM(I.UNIDADES*I.SIGNO) AS U FROM "
                       "ITITEMS I INNER JOIN ITCABEZA C ON C.FECEMISION = I.FECEMISION AND "
                       "C.CODMOV = I.CODMOV AND C.NROCOMP = I.NROCOMP AND C.LETRA = I.LETRA "
                       "INNER JOIN ARTICULO A ON A.NUMERO = I.ARTICULO INNER JOIN TABLAS T ON "
                       "T.CLAVE = ") +
        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"), QStringLiteral("I.CODMOV")) +
        QStringLiteral(" WHERE C.CLIENTE = ? AND I.FECEMISION <= ? AND A.AUXILIAR1 = 'S' AND ");
    // Runs the common query with one group's condition; the totals start at 0, so a query that
    // gives no row adds nothing to the balance.
    const auto sumas = [&](const QString &condicion, double &b, double &u) {
        Recordset rst;
        b = u = 0;
        if (ApoyoRutinas::Abro(rst, base + condicion, {cliente.trimmed(), fecha})) {
            b = rst.Fields(QStringLiteral("B")).toDouble();
            u = rst.Fields(QStringLiteral("U")).toDouble();
        }
    };
    double ab = 0, au = 0, bb = 0, bu = 0;
    // The two ALFA02 lists share no value, so a movement cannot be counted in both groups.
    sumas(QStringLiteral("T.ALFA02 IN ('DP','FP','CP') AND C.CLIENTE <> '' AND I.ARTICULO IN "
                         "('VIRUTA','AJUSTE') AND (C.VENDEDOR IS NULL OR C.VENDEDOR = '')"),
          ab, au);
    sumas(QStringLiteral("T.ALFA02 IN ('FC','NC','ND') AND C.VENDEDOR <> '' AND C.FILLER = 'M'"),
          bb, bu);
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    // Rounding comes last, so the factor works on the full sums and not on rounded parts.
    bultos = RutinasDorsel::RedondeoBultos(-(ab + 1.1 * bb), dec);
    unidades = RutinasDorsel::RedondeoCantidades(-(au + 1.1 * bu), dec);
}

// Cleared before the read, so a blank key or a missing item never leaves the previous item's value
// behind.
void LeoNpiPedido(const QString &tipo, const QString &cliente, const QString &pedido,
                  const QString &item, QString &npi)
{
    npi.clear();
    Recordset rst;
    if (leoPedido(QStringLiteral("NPI"), tipo, cliente, pedido, item, rst))
        npi = rst.Texto(QStringLiteral("NPI")).trimmed();
}

// The number is cleared before the setting is checked, so with the setting off the caller still
// gets an empty text.
void LeoNroMovMatPedido(const QString &tipo, const QString &cliente, const QString &pedido,
                        const QString &item, QString &numero)
{
    numero.clear();
    if (DatosGenerales.NroMovMatPedidos != QLatin1String("S"))
        return;
    Recordset rst;
    if (leoPedido(QStringLiteral("NROMOVMAT"), tipo, cliente, pedido, item, rst))
        numero = rst.Texto(QStringLiteral("NROMOVMAT")).trimmed();
}

void LeoRubroSeccionPedido(const QString &tipo, const QString &cliente, const QString &pedido,
                           const QString &item, QString &rubro, QString &seccion)
{
    rubro.clear();
    seccion.clear();
    Recordset rst;
    if (!leoPedido(QStringLiteral("RUBRO, SECCION"), tipo, cliente, pedido, item, rst))
        return;
    rubro = rst.Texto(QStringLiteral("RUBRO")).trimmed();
    seccion = rst.Texto(QStringLiteral("SECCION")).trimmed();
}

// Nothing is assigned until the row is found, so the four values change together; blank columns of
// a found row do overwrite what the caller had.
void LeoGuiaPedido(const QString &tipo, const QString &cliente, const QString &pedido,
                   const QString &item, QString &guia, QDate &fechaGuia, QString &origen,
                   QString &destino)
{
    Recordset rst;
    if (!leoPedido(QStringLiteral("NUMEROGUIA, FECHAGUIA, ORIGENGUIA, DESTINOGUIA"), tipo, cliente,
                   pedido, item, rst))
        return;
    guia = rst.Texto(QStringLiteral("NUMEROGUIA")).trimmed();
    fechaGuia = rst.Fields(QStringLiteral("FECHAGUIA")).toDate();
    origen = rst.Texto(QStringLiteral("ORIGENGUIA")).trimmed();
    destino = rst.Texto(QStringLiteral("DESTINOGUIA")).trimmed();
}

// An empty result covers a blank key, a missing item and an item without a value alike.
QString LeoNpiRequerimiento(const QString &departamento, const QString &numero, const QString &item)
{
    if (algunaVacia({&departamento, &numero, &item}))
        return {};
    Recordset rst;
    if (!ApoyoRutinas::Abro(
            rst,
            QStringLiteral("SELECT NPI FROM REQITEMS WHERE DEPARTAMENTO = ? AND NUMERO = ? AND "
                           "ITEM = ?"),
            {departamento.trimmed(), numero.trimmed(), item.trimmed()}))
        return {};
    return rst.Texto(QStringLiteral("NPI")).trimmed();
}

} // namespace Modificaciones
