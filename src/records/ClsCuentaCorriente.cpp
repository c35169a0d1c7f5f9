/*
 * Keeps the current accounts of customers and suppliers: vouchers, their rates and retentions, and
 * the ledger rows that tie a head voucher to what was applied to it. The column lists at the top
 * feed both the records and the schema. The two ledgers share the templates of
 * LadoCuentaCorriente, told apart by a Libro. A ledger write locks its head row, writes, sums the
 * rows under the head and stores the balance there, in one transaction. Locking before summing
 * keeps the stored balance right when two workstations write under the same head.
 */
#include "ClsCuentaCorriente.h"

#include "DescripcionTabla.h"
#include "Dialecto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;
using RutinasBaseDatos::ValorTexto;

// Stands in APLICADO on a head row, which applies to nothing; such a row also repeats CODCABEZA in
// CODAPLICAD. The lock, the stored balance and the balance read find the head by this pair, so a
// row written with another marker would not be found as a head.
const QString kSinAplicar = QStringLiteral("000000000000");

// The columns of the customer side, as their tables hold them.
Campo texto(const char *nombre, int largo, const char *porDefecto = nullptr)
{
    // The default is set only when one is given; otherwise the column keeps what Campo starts
    // with.
    Campo c{QString::fromLatin1(nombre), T::Texto, largo};
    if (porDefecto != nullptr)
        c.porDefecto = QString::fromLatin1(porDefecto);
    return c;
}
Campo de(const char *nombre, T tipo)
{
    return {QString::fromLatin1(nombre), tipo};
}
Campo fecha(const char *nombre)
{
    return de(nombre, T::Fecha);
}
Campo fechaHora(const char *nombre)
{
    return de(nombre, T::FechaHora);
}
Campo doble(const char *nombre)
{
    return de(nombre, T::Doble);
}
Campo simple(const char *nombre)
{
    return de(nombre, T::Simple);
}
Campo entero(const char *nombre, int porDefecto)
{
    // The sign columns pass 1, so a record whose signs nobody sets counts its total as positive:
    // 100 * 1 * 1 = 100.
    Campo c = de(nombre, T::Entero);
    c.porDefecto = porDefecto;
    return c;
}
Campo clave(Campo c)
{
    // Takes the column by value and returns it changed, so that these modifiers can be wrapped
    // around one another, as in fueraDeAuditoria(deInstalacion(doble(...), ...)).
    c.clave = true;
    return c;
}
// Written by an update, as every other column, only when it changed.
Campo deInstalacion(Campo c, const char *instalaciones)
{
    // The text may name several installations separated by commas, as in "KOFN,MOBO".
    c.instalacion = QString::fromLatin1(instalaciones);
    c.siempreEnActualizacion = false;
    return c;
}
Campo fueraDeAuditoria(Campo c)
{
    c.auditoria = RegistroBase::Auditoria::Fuera;
    return c;
}
Campo conBlancosIniciales(Campo c)
{
    c.conservaBlancosIniciales = true;
    return c;
}

// The first list is taken by value and extended, so the columns of a keep their positions and
// those of b follow. Code further down addresses columns by these positions.
std::vector<Campo> con(std::vector<Campo> a, const std::vector<Campo> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The columns both sides' vouchers keep first: the party (of its side's width), internal
// number and code that key it, then its letter, number, condition and currencies.
std::vector<Campo> primerasDeComprobante(const char *parte, int largo)
{
    // The party, NROINTERNO and CODIGO take positions 0 to 2, the order in which the voucher
    // methods pass their key parts.
    return {clave(texto(parte, largo)), clave(texto("NROINTERNO", 12)), clave(texto("CODIGO", 2)),
            texto("LETRA", 1, "A"),     texto("NROREAL", 12),           texto("CONDCOMPRA", 3),
            texto("MONEDAIMP", 1, "L"), texto("MONEDAORIG", 1, "L")};
}

// The columns both sides' ledgers keep first: the party (of its side's width), head and
// application that key a row, then its voucher's internal number, letter, number, condition
// and original currency.
std::vector<Campo> primerasDeLibro(const char *parte, int largo)
{
    // Key positions 0 to 4 are the party, CABEZA, CODCABEZA, APLICADO and CODAPLICAD. The shared
    // ledger code relies on that: it reads the party as column 0 and, in an effective key k, tests
    // k[3] for the head marker.
    return {clave(texto(parte, largo)),    clave(texto("CABEZA", 12)),
            clave(texto("CODCABEZA", 2)),  clave(texto("APLICADO", 12)),
            clave(texto("CODAPLICAD", 2)), texto("NROINTERNO", 12),
            texto("LETRA", 1, "A"),        texto("NROREAL", 12),
            texto("CONDCOMPRA", 3),        texto("MONEDAORIG", 1, "L")};
}

// The place of each column matters. The 8 shared ones come first, CONTROL falls on 78 and the five
// installation columns on 79 to 83, which makes 84. kControl, kColumnasComprobante and
// ordenDiferenciasComprobante repeat these positions as numbers, so a column inserted in this list
// means changing them too.
std::vector<Campo> camposCtaclicomp()
{
    return con(primerasDeComprobante("CLIENTE", 15),
               {fecha("FECEMISION"),
                fecha("FECVENC"),
                fecha("FECENTREGA"),
                fecha("FECLIQCOM"),
                texto("VENDEDOR", 3),
                texto("IMPUTACION", 12),
                texto("CCOSTOS", 12),
                texto("ANEGOCIO", 12),
                texto("REFERENCIA", 30),
                conBlancosIniciales(texto("COMENTARIO", 255)),
                entero("SIGNO", 1),
                entero("SIGNOSALDO", 1),
                doble("TOTALML"),
                doble("GRAVT1ML"),
                doble("NOGRAVT1ML"),
                doble("IVAT1ML"),
                doble("IVANOIT1ML"),
                doble("COMISIONML"),
                doble("PERCIBML"),
                doble("PERCIVAML"),
                doble("IMPINTML"),
                doble("RECFINML"),
                doble("BONIFICML"),
                doble("DESCARTML"),
                doble("FILLERX1L"),
                doble("FILLERX2L"),
                doble("TOTALME"),
                doble("GRAVT1ME"),
                doble("NOGRAVT1ME"),
                doble("IVAT1ME"),
                doble("IVANOIT1ME"),
                doble("COMISIONME"),
                doble("PERCIBME"),
                doble("PERCIVAME"),
                doble("IMPINTME"),
                doble("RECFINME"),
                doble("BONIFICME"),
                doble("DESCARTME"),
                doble("FILLERX1E"),
                doble("FILLERX2E"),
                doble("COTIZACION"),
                texto("RAZSOCIAL", 60),
                texto("CUIT", 15),
                texto("INGBRT", 15),
                texto("USOINTERNO", 14),
                fechaHora("FECALTA"),
                texto("USUARIO", 8),
                fechaHora("FECMOD"),
                texto("USRMOD", 8),
                texto("HASTAFAC", 8),
                texto("NROREALCLI", 15),
                fecha("FECTRANS"),
                texto("OPERACION", 2),
                texto("IMPUESTO", 3),
                texto("PEDIDO", 12),
                texto("REMITO", 12),
                texto("FACTURA", 12),
                texto("CODFACTURA", 2),
                texto("CUOTA", 3),
                texto("ESTADOFC", 1, "N"),
                fecha("FECANULACION"),
                texto("FISCAL", 1, "N"),
                doble("TRANSPORTEML"),
                conBlancosIniciales(texto("CONCEPTO", 60)),
                texto("CAI", 20),
                fecha("VTOCAI"),
                texto("XFILLER", 30),
                texto("TIPOEXPORTACION", 1),
                texto("DESPACHO", 16),
                texto("INCOTERMS", 3),
                texto("CONTROL", 30),
                deInstalacion(texto("KURVELCOMEN", 60), "KURV"),
                deInstalacion(doble("INGBRUTOSML"), "QUIB"),
                deInstalacion(doble("TINGBRUTOSML"), "QUIB"),
                deInstalacion(doble("INGBRUTOSME"), "QUIB"),
                deInstalacion(doble("TINGBRUTOSME"), "QUIB")});
}

// CTACLICOMP's columns by their place in the table.
constexpr int kControl = 78;
// Must equal the length of camposCtaclicomp: 8 shared columns plus 76 of its own. A lower number
// would leave the last columns out of the insert.
constexpr int kColumnasComprobante = 84;

// The audit text lists the installation columns and the export ones after the rest.
std::vector<int> ordenDiferenciasComprobante()
{
    // Positions 0 to 74 keep their order, then come 79 to 83, then 78, then 75 to 77. That is 75 +
    // 9 = 84, so each column appears once.
    std::vector<int> orden;
    for (int i = 0; i <= 74; ++i)
        orden.push_back(i);
    for (const int i : {79, 80, 81, 82, 83, 78, 75, 76, 77})
        orden.push_back(i);
    return orden;
}

// The insert names the table's columns in their order; CONTROL only in country "B" (the other
// installation columns are left out by the record where they do not belong). Found once, as the
// columns are described once: a posting builds a voucher record each time.
const std::vector<int> &ordenInsercion(bool conControl)
{
    // One lambda builds both orders: 83 indexes without CONTROL, 84 with it. The two lists are
    // function-local statics, built at the first call and handed out by reference from then on.
    static const auto orden = [](bool control) {
        std::vector<int> indices;
        for (int i = 0; i < kColumnasComprobante; ++i)
            if (i != kControl || control)
                indices.push_back(i);
        return indices;
    };
    static const std::vector<int> sinControl = orden(false);
    static const std::vector<int> conEl = orden(true);
    return conControl ? conEl : sinControl;
}

// The 10 shared columns take places 0 to 9, which puts NROREALCLI at 28, REFERENCIA at 29,
// KURVELCOMEN at 31 and the two commission columns at 32 and 33. ClsCtacli::LeerPorInterno chooses
// by these places, so a column added before them means changing the constants below.
std::vector<Campo> camposCtacli()
{
    return con(primerasDeLibro("CLIENTE", 15),
               {fecha("FECEMISION"),
                fecha("FECVENC"),
                texto("VENDEDOR", 3),
                entero("SIGNO", 1),
                entero("SIGNOSALDO", 1),
                doble("TOTALML"),
                doble("SALDOML"),
                doble("TOTALME"),
                doble("SALDOME"),
                doble("COTIZACION"),
                texto("RAZSOCIAL", 60),
                texto("USOINTERNO", 14),
                fechaHora("FECALTA"),
                texto("USUARIO", 8),
                fechaHora("FECMOD"),
                texto("USRMOD", 8),
                fecha("FECTRANS"),
                fecha("FECANULACION"),
                texto("NROREALCLI", 15),
                texto("REFERENCIA", 30),
                texto("XFILLER", 30),
                deInstalacion(texto("KURVELCOMEN", 60), "KURV"),
                fueraDeAuditoria(deInstalacion(doble("COMISIONML"), "KOFN,MOBO")),
                fueraDeAuditoria(deInstalacion(doble("COMISIONME"), "KOFN,MOBO"))});
}

// CTACLI's columns that a read by internal number leaves out, by their place in the table.
constexpr int kCtaNroRealCli = 28;
constexpr int kCtaReferencia = 29;
constexpr int kCtaKurvelcomen = 31;

// CTACLITASAS and CTACLIRETEN in the order of their inserts.
std::vector<Campo> camposCtaclitasas()
{
    // The suppliers' rates reuse this list and replace its first element, so the party must stay
    // at position 0.
    return {clave(texto("CLIENTE", 15)),
            clave(texto("NROINTERNO", 12)),
            clave(texto("CODIGO", 2)),
            clave(texto("TASA", 1)),
            simple("ALICUOTA"),
            doble("GRAVADOML"),
            doble("NOGRAVADOML"),
            doble("IVAML"),
            doble("IVANOIML"),
            doble("GRAVADOME"),
            doble("NOGRAVADOME"),
            doble("IVAME"),
            doble("IVANOIME")};
}

std::vector<Campo> camposCtaclireten()
{
    // JURISDICCION belongs to the key, so one voucher can hold several retentions of the same type
    // in different jurisdictions.
    return {clave(texto("CLIENTE", 15)),
            clave(texto("NROINTERNO", 12)),
            clave(texto("CODIGO", 2)),
            clave(texto("TIPO", 1)),
            clave(texto("JURISDICCION", 2)),
            fecha("FECRETEN"),
            texto("NROOP", 12),
            doble("IMPRETEN"),
            texto("CARTA", 20),
            texto("REGIMEN", 3)};
}

// The audit text of a retention names its jurisdiction last.
QStringList diferenciasReten()
{
    // These are the ten columns of camposCtaclireten, with JURISDICCION moved from fifth place to
    // last; a column added to that list has to be considered here too.
    return {QStringLiteral("CLIENTE"),     QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
            QStringLiteral("TIPO"),        QStringLiteral("FECRETEN"),   QStringLiteral("NROOP"),
            QStringLiteral("IMPRETEN"),    QStringLiteral("CARTA"),      QStringLiteral("REGIMEN"),
            QStringLiteral("JURISDICCION")};
}

// The supplier side, each amount in local and in foreign currency.
void importesEn(std::vector<Campo> &c, const char *moneda,
                std::initializer_list<const char *> nombres)
{
    // The currency is a suffix of the name: PERCVA with ML becomes PERCVAML.
    for (const char *nombre : nombres)
        c.push_back({QString::fromLatin1(nombre) + QString::fromLatin1(moneda), T::Doble});
}

// The amounts of a supplier voucher by concept, in the order of its table.
constexpr std::initializer_list<const char *> kConceptosProveedor = {
    "GRAVT1", "NOGRAVT1", "IVAT1",   "IVANOIT1", "GRAVGAN",  "PERCIB",   "PERCIVA",
    "IMPINT", "RECFIN",   "BONIFIC", "DESCART",  "FILLERX1", "FILLERX2", "PERCADU"};

// What a supplier's voucher and its ledger rows keep after their first columns: the
// accounting, issue and due dates, the signs and the total.
std::vector<Campo> fechasYTotalProveedor()
{
    // TOTALML closes this list, so camposCtaprocomp goes straight on with the concepts in ML and
    // camposCtapro with SALDOML.
    return {fecha("FECCONTAB"), fecha("FECEMISION"),     fecha("FECVENC"),
            entero("SIGNO", 1), entero("SIGNOSALDO", 1), doble("TOTALML")};
}

// CTAPROCOMP in the order of its reads and of the audit text; the insert puts NROORDEN last
// but one. The spare amounts end in L and E, not ML and ME.
std::vector<Campo> camposCtaprocomp()
{
    std::vector<Campo> c = con(primerasDeComprobante("PROVEEDOR", 7), fechasYTotalProveedor());
    // Adds the block of 14 concept amounts for one currency. GRAVT1 with ML gives GRAVT1ML, while
    // FILLERX1 takes the short ending and gives FILLERX1L.
    const auto conceptos = [&](const char *moneda, const char *spare) {
        for (const char *nombre : kConceptosProveedor) {
            const QString n = QString::fromLatin1(nombre);
            c.push_back({n.startsWith(QLatin1String("FILLER")) ? n + QLatin1String(spare)
                                                               : n + QLatin1String(moneda),
                         T::Doble});
        }
    };
    // TOTALML already came with the first 14 columns, so only TOTALME is added, between the two
    // blocks: the ML concepts hold places 14 to 27, TOTALME 28 and the ME concepts 29 to 42.
    conceptos("ML", "L");
    c.push_back(doble("TOTALME"));
    conceptos("ME", "E");
    // The elements of an initializer list are const, so each one is copied into campo and it is
    // that copy which is moved into the vector.
    for (Campo campo : {simple("RETSERVPOR"),
                        doble("RETSERV"),
                        simple("RETCONSPOR"),
                        doble("RETCONS"),
                        doble("RETCONSARQ"),
                        doble("COTIZACION"),
                        texto("RAZSOCIAL", 60),
                        texto("CUIT", 15),
                        texto("USOINTERNO", 14),
                        texto("CODRETGAN", 3),
                        fechaHora("FECALTA"),
                        texto("USUARIO", 20),
                        fechaHora("FECMOD"),
                        texto("USRMOD", 20),
                        fecha("FECTRANS"),
                        texto("OPERACION", 2),
                        texto("ORDENCPRA", 12),
                        texto("REMITO", 12),
                        fecha("FECSUB"),
                        fecha("FECHAFC"),
                        texto("NRORECFC", 12),
                        texto("LETRAFC", 1),
                        texto("CAIFC", 20),
                        texto("REFERENCIA", 30),
                        conBlancosIniciales(texto("COMENTARIO", 255)),
                        texto("FACTURA", 12),
                        texto("CODFACTURA", 2),
                        fecha("VTOCAI"),
                        texto("FISCAL", 1, "N"),
                        entero("HOJAS", 1),
                        texto("CAI", 20),
                        conBlancosIniciales(texto("CONCEPTO", 60)),
                        fecha("FECANULACION"),
                        texto("DESPACHO", 16),
                        texto("ORIGEN", 3),
                        texto("ADUANA", 3),
                        fecha("FECHADESP"),
                        texto("ANIODESP", 4),
                        texto("DESTINACION", 4),
                        doble("IMPADUANERA"),
                        texto("OPTRANSITORIA", 12),
                        texto("USRAUTORIZO", 20),
                        fecha("FECAUTORIZO"),
                        texto("XFILLER", 30),
                        doble("RETLIMP"),
                        simple("RETLIMPPOR")})
        c.push_back(std::move(campo));
    // Four calls rather than two, because these columns are paired by concept and not by currency:
    // PERCVAML, PERCVAME, PERCOTRML, PERCOTRME.
    importesEn(c, "ML", {"PERCVA"});
    importesEn(c, "ME", {"PERCVA"});
    importesEn(c, "ML", {"PERCOTR"});
    importesEn(c, "ME", {"PERCOTR"});
    for (Campo campo : {texto("NROORDEN", 12), doble("COTIZACIONT"), doble("TOTALMT"),
                        texto("CLASIFICACION", 2), fecha("FECDEVENG")})
        c.push_back(std::move(campo));
    return c;
}

// The insert names NROORDEN only in country "B" and FECDEVENG only in the installation YELB,
// after every other column: the four orders as column indexes, worked out once, for a voucher
// may be written per line (a petty-cash rendering writes one for each).
const std::vector<int> &insercionCtaprocomp(bool conNroOrden, bool conDevengo)
{
    // Both optional names are held back while the others are collected and then appended as asked,
    // NROORDEN before FECDEVENG. The names are turned into indexes of the shared description, the
    // same one the record is built with, so the indexes fit the record's columns.
    static const auto orden = [](bool nroOrden, bool devengo) {
        const std::vector<Campo> campos = camposCtaprocomp();
        QStringList nombres;
        for (const Campo &c : campos)
            if (c.nombre != QLatin1String("NROORDEN") && c.nombre != QLatin1String("FECDEVENG"))
                nombres << c.nombre;
        if (nroOrden)
            nombres << QStringLiteral("NROORDEN");
        if (devengo)
            nombres << QStringLiteral("FECDEVENG");
        return DescripcionTabla::Indices(
            DescripcionTabla::Compartidas<camposCtaprocomp>()->columnas, nombres);
    };
    // The first index is NROORDEN and the second FECDEVENG: country "B" outside YELB takes
    // ordenes[1][0]. All four lists are built at the first call.
    static const std::vector<int> ordenes[2][2] = {{orden(false, false), orden(false, true)},
                                                   {orden(true, false), orden(true, true)}};
    return ordenes[conNroOrden ? 1 : 0][conDevengo ? 1 : 0];
}

// What the annulment of a supplier voucher puts at zero.
constexpr const char *kCerosAnulacionProveedor =
    "TOTALML=0,GRAVT1ML=0,NOGRAVT1ML=0,IVAT1ML=0,IVANOIT1ML=0,IMPINTML=0,PERCIVAML=0,"
    "PERCIBML=0,RECFINML=0,DESCARTML=0,BONIFICML=0,FILLERX1L=0,FILLERX2L=0,GRAVGANML=0,"
    "PERCADUML=0,TOTALME=0,GRAVT1ME=0,NOGRAVT1ME=0,IVAT1ME=0,IVANOIT1ME=0,IMPINTME=0,"
    "PERCIVAME=0,PERCIBME=0,RECFINME=0,DESCARTME=0,BONIFICME=0,FILLERX1E=0,FILLERX2E=0,"
    "GRAVGANME=0,PERCADUME=0,COTIZACION=0,RETSERVPOR=0,RETSERV=0,RETCONSPOR=0,RETCONS=0,"
    "RETCONSARQ=0,RETLIMPPOR=0,RETLIMP=0,IMPADUANERA=0,PERCVAML=0,PERCVAME=0,PERCOTRML=0,"
    "PERCOTRME=0,SIGNO=0,SIGNOSALDO=0,COTIZACIONT=0,TOTALMT=0";

// Columns of the table that other windows keep with statements of their own: the accounting
// export's mark and the approval.
std::vector<Campo> ajenasCtaprocomp()
{
    // Descripcion appends these to the schema, but the record's own description does not hold
    // them. Grabar therefore has no value of theirs to write and cannot put an old approval back
    // over a newer one.
    return {texto("GENERADO", 1), fecha("FECAPROB"), texto("USRAPROB", 20)};
}

std::vector<Campo> camposCtapro()
{
    // Totals and balances exist here in three currencies, ML, ME and MT. kLibroProveedores
    // declares the third through terceraMoneda, and the balance statements build their column
    // names from that flag.
    return con(con(primerasDeLibro("PROVEEDOR", 7), fechasYTotalProveedor()),
               {doble("SALDOML"), doble("TOTALME"), doble("SALDOME"), doble("COTIZACION"),
                texto("RAZSOCIAL", 60), texto("USOINTERNO", 14), fechaHora("FECALTA"),
                texto("USUARIO", 20), fechaHora("FECMOD"), texto("USRMOD", 20), fecha("FECTRANS"),
                fecha("FECANULACION"), texto("REFERENCIA", 30), doble("COTIZACIONT"),
                doble("TOTALMT"), doble("SALDOMT"), texto("XFILLER", 30)});
}

// The approval of the voucher, which the voucher browser sets and the payment orders' picker
// reads.
std::vector<Campo> ajenasCtapro()
{
    return {fecha("FECAPROB"), texto("USRAPROB", 20)};
}

std::vector<Campo> camposCtaprotasas()
{
    // The layout is that of the customers' rates and only the party changes: CLIENTE of width 15
    // gives way to PROVEEDOR of width 7, still part of the key.
    std::vector<Campo> c = camposCtaclitasas();
    c[0] = clave(texto("PROVEEDOR", 7));
    return c;
}

// The perceptions a supplier charged on a voucher, by jurisdiction.
std::vector<Campo> camposCtapropercep()
{
    return {clave(texto("PROVEEDOR", 7)), clave(texto("NROINTERNO", 12)),
            clave(texto("CODIGO", 2)),    clave(texto("JURISDICCION", 2)),
            texto("SITUACION", 1),        doble("ALICUOTA"),
            doble("IMPORTEML"),           doble("IMPORTEME"),
            doble("COEFICIENTE")};
}

// Constant-initialised: test programs register the tables while statics are still being built.
constexpr QLatin1StringView kCtaclicomp("CTACLICOMP");
constexpr QLatin1StringView kCtaprocomp("CTAPROCOMP");
constexpr QLatin1StringView kCtacli("CTACLI");
constexpr QLatin1StringView kCtapro("CTAPRO");

// A blank argument means the record's own value. One with text is returned untouched, with any
// blanks around it, so it has to match the code as stored.
QString clienteClave(const QString &id, const QString &propio)
{
    return id.trimmed().isEmpty() ? propio : id;
}

// Wraps each text with ValorTexto and keeps the order given, which has to be the order of the
// placeholders in the statement.
QVariantList textosEnlazados(std::initializer_list<QString> textos)
{
    QVariantList v;
    for (const QString &t : textos)
        v << ValorTexto(t);
    return v;
}

// The ledger of one side: its table, the party's column and the currencies it keeps.
struct Libro
{
    // These names go into the SQL text itself, since a table or a column cannot be a bound
    // parameter; the key values beside them are bound.
    QLatin1StringView tabla;
    QLatin1StringView parte;
    // True adds MT to ML and ME wherever balances are summed, stored or cleared.
    bool terceraMoneda;
    // The date a row is booked on: a customer's is its issue, a supplier's its accounting date.
    QLatin1StringView fecha;
};
// CTACLI has no TOTALMT or SALDOMT, so its third-currency flag must stay false or the balance
// statements would name columns that do not exist.
constexpr Libro kLibroClientes{kCtacli, QLatin1StringView("CLIENTE"), false,
                               QLatin1StringView("FECEMISION")};
constexpr Libro kLibroProveedores{kCtapro, QLatin1StringView("PROVEEDOR"), true,
                                  QLatin1StringView("FECCONTAB")};

const Libro &libroDe(bool proveedores)
{
    return proveedores ? kLibroProveedores : kLibroClientes;
}

const QString &tituloSaldo()
{
    static const QString titulo = QStringLiteral("Actualizando el Saldo en Cuenta Corriente");
    return titulo;
}

// Locks a head row for the rest of the transaction (a read FOR UPDATE on PostgreSQL; SQLite's
// transaction holds the database from its begin): whether it exists. False when the read
// failed (the connection holds the error).
bool bloqueoCabezaDe(clsConexion &cn, const Libro &libro, const QString &parte,
                     const QString &cabeza, const QString &codCabeza, bool &existe)
{
    // existe is false both for a missing head and for a failed read, so callers look at the
    // returned value first and at existe after it. On PostgreSQL a head that is not there leaves
    // nothing locked, and another workstation can still insert it.
    Recordset rst;
    existe = cn.OpenRecordset(QStringLiteral("SELECT ") + libro.parte + QStringLiteral(" FROM ") +
                                  libro.tabla + QStringLiteral(" WHERE ") + libro.parte +
                                  QStringLiteral(" = ? AND CABEZA = ? AND CODCABEZA = ? AND "
                                                 "APLICADO = ? AND CODAPLICAD = ?") +
                                  Dialecto::Bloqueando(cn.TipoDeBase),
                              textosEnlazados({parte, cabeza, codCabeza, kSinAplicar, codCabeza}),
                              rst, cn.TipoDeCursor, cn.UbicacionCursor,
                              QStringLiteral("Leyendo Cuenta Corriente"));
    return !cn.Fallo();
}

// The sum of TOTAL x SIGNO x SIGNOSALDO over every row of a head already locked, in each
// currency the side keeps, rounded to 2 decimals and stored on the head row. False when a
// statement failed (the connection holds the error).
QStringList monedasDe(const Libro &libro)
{
    // sumoEnCabeza matches its sums, its assignments and its values by their position in this
    // list, so the three must be built from the same one.
    QStringList monedas{QStringLiteral("ML"), QStringLiteral("ME")};
    if (libro.terceraMoneda)
        monedas << QStringLiteral("MT");
    return monedas;
}

// Reads the sum and writes it back in two statements; without the lock a row applied between the
// two would be missing from the balance. A head of 1000 with signs 1 and 1, and an application of
// 400 whose signs multiply to -1, leave 600 on the head. An annulled row has signs 0 and adds
// nothing.
bool sumoEnCabeza(clsConexion &cn, const Libro &libro, const QString &parte, const QString &cabeza,
                  const QString &codCabeza)
{
    const QStringList monedas = monedasDe(libro);
    QStringList sumas;
    QStringList asignaciones;
    for (const QString &m : monedas) {
        // For ML this yields SUM(TOTALML * SIGNO * SIGNOSALDO) AS SALML and SALDOML = ?; arg
        // replaces %1 at each of its places.
        sumas << QStringLiteral("SUM(TOTAL%1 * SIGNO * SIGNOSALDO) AS SAL%1").arg(m);
        asignaciones << QStringLiteral("SALDO%1 = ?").arg(m);
    }
    Recordset rst;
    const bool conSuma =
        cn.OpenRecordset(QStringLiteral("SELECT ") + sumas.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM ") + libro.tabla + QStringLiteral(" WHERE ") +
                             libro.parte + QStringLiteral(" = ? AND CABEZA = ? AND CODCABEZA = ?"),
                         textosEnlazados({parte, cabeza, codCabeza}), rst, cn.TipoDeCursor,
                         cn.UbicacionCursor, QStringLiteral("Leyendo Cuenta Corriente"));
    if (cn.Fallo())
        return false;
    QVariantList valores;
    // The balances come first and the key after them, as in the UPDATE: 2 + 5 parameters for a
    // customer, 3 + 5 for a supplier. Rounding turns a floating-point remainder such as 0.0000001
    // into 0, so a settled head does not look open.
    for (int i = 0; i < monedas.size(); ++i)
        valores << (conSuma ? cn.Redondear(rst.Fields(i).toDouble(), 2) : 0.0);
    // The reading is closed first, so that the update does not run with a cursor still open on the
    // same table.
    rst.Close();
    return cn.Execute(QStringLiteral("UPDATE ") + libro.tabla + QStringLiteral(" SET ") +
                          asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                          libro.parte +
                          QStringLiteral(" = ? AND CABEZA = ? AND CODCABEZA = ? AND "
                                         "APLICADO = ? AND CODAPLICAD = ?"),
                      valores + textosEnlazados({parte, cabeza, codCabeza, kSinAplicar, codCabeza}),
                      tituloSaldo());
}

} // namespace

// What the customer and the supplier sides of the current account do alike, each side naming
// its ledger or its voucher's party column: a friend of their classes, whose methods call it.
class LadoCuentaCorriente
{
public:
    // Adds the message to bloqueoCabezaDe: the record shows the connection's error under the
    // balance title. A missing head is no error and comes back as true with existe false. The lock
    // lasts as long as the surrounding transaction, so the caller must have one open.
    template <class Cuenta>
    static bool bloqueoCabeza(Cuenta &r, const Libro &libro, const QString &parte,
                              const QString &cabeza, const QString &codCabeza, bool &existe)
    {
        if (bloqueoCabezaDe(*r.ConexionActiva(), libro, parte, cabeza, codCabeza, existe))
            return true;
        r.MuestroError(tituloSaldo());
        return false;
    }

    // The heads, each once and in key order, so that two runs crossing the same heads follow
    // each other instead of waiting on each other.
    template <class Cuenta>
    static bool bloqueoCabezas(Cuenta &r, const Libro &libro, const QString &parte,
                               std::vector<std::pair<QString, QString>> cabezas)
    {
        // Sorting puts equal pairs side by side, which std::unique needs to drop them: (3,A),
        // (1,A), (3,A) become (1,A), (3,A).
        std::sort(cabezas.begin(), cabezas.end());
        cabezas.erase(std::unique(cabezas.begin(), cabezas.end()), cabezas.end());
        // A head that does not exist is passed over, as existe is not looked at; only a failed
        // read stops the run. Locks taken before the failure stay until the caller's transaction
        // ends.
        for (const auto &[cabeza, codCabeza] : cabezas) {
            bool existe = false;
            if (!bloqueoCabeza(r, libro, parte, cabeza, codCabeza, existe))
                return false;
        }
        return true;
    }

    // There are two ways to the balance of a locked head. With a valid hasta, the rows are summed
    // up to and including that day, by the booking date of the side; without one, the balance
    // stored on the head is read. A head of 1000 booked on day 1 with 400 applied against it on
    // day 10 gives 1000 for day 5 and 600 without a date. False means a failure or a missing head,
    // and ml and me then keep the values they had.
    template <class Cuenta>
    static bool saldosBloqueados(Cuenta &r, const Libro &libro, const QString &parte,
                                 const QString &cabeza, const QString &codCabeza,
                                 const QDate &hasta, double &ml, double &me)
    {
        bool existe = false;
        if (!bloqueoCabeza(r, libro, parte, cabeza, codCabeza, existe) || !existe)
            return false;
        const QString filtro = QStringLiteral(" FROM ") + libro.tabla + QStringLiteral(" WHERE ") +
                               libro.parte +
                               QStringLiteral(" = ? AND CABEZA = ? AND CODCABEZA = ?");
        QString sql;
        QVariantList valores;
        if (hasta.isValid()) {
            sql = QStringLiteral("SELECT SUM(TOTALML * SIGNO * SIGNOSALDO),"
                                 "SUM(TOTALME * SIGNO * SIGNOSALDO)") +
                  filtro + QStringLiteral(" AND ") + libro.fecha + QStringLiteral(" <= ?");
            valores = textosEnlazados({parte, cabeza, codCabeza}) << hasta;
        } else {
            sql = QStringLiteral("SELECT SALDOML,SALDOME") + filtro +
                  QStringLiteral(" AND APLICADO = ? AND CODAPLICAD = ?");
            valores = textosEnlazados({parte, cabeza, codCabeza, kSinAplicar, codCabeza});
        }
        clsConexion &cn = *r.ConexionActiva();
        Recordset rst;
        const bool hay = cn.OpenRecordset(sql, valores, rst, cn.TipoDeCursor, cn.UbicacionCursor,
                                          QStringLiteral("Leyendo Cuenta Corriente"));
        if (cn.Fallo()) {
            r.MuestroError(tituloSaldo());
            return false;
        }
        ml = hay ? rst.Fields(0).toDouble() : 0;
        me = hay ? rst.Fields(1).toDouble() : 0;
        return true;
    }

    // The caller must have found the head and locked it. A failure is shown here, so the caller
    // has only to return without committing.
    template <class Cuenta>
    static bool recalculo(Cuenta &r, const Libro &libro, const QString &parte,
                          const QString &cabeza, const QString &codCabeza)
    {
        if (sumoEnCabeza(*r.ConexionActiva(), libro, parte, cabeza, codCabeza))
            return true;
        r.MuestroError(tituloSaldo());
        return false;
    }

    // The first row, by head and application, of the voucher of party, number and code
    // `ids` (a blank one stands for the record's own), reading only `columnas`.
    template <class Cuenta>
    static bool leoPorInterno(Cuenta &r, const Libro &libro, const QStringList &columnas,
                              const QStringList &ids, bool mensajeInexistente)
    {
        // The voucher is looked up as the one applied, by NROINTERNO and CODAPLICAD, and not by
        // its head. If it was applied to three heads it has three rows, and the ordering by key
        // makes it certain which of them is loaded.
        const QVariantList valores =
            textosEnlazados({clienteClave(ids[0], parteDe(r)), clienteClave(ids[1], r.NROINTERNO()),
                             clienteClave(ids[2], r.CODAPLICAD())});
        return r.LeerConsulta(
            QStringLiteral("SELECT ") + columnas.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
                libro.tabla + QStringLiteral(" WHERE ") + libro.parte +
                QStringLiteral(" = ? AND NROINTERNO = ? AND CODAPLICAD = ? "
                               "ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
            valores, mensajeInexistente, QStringLiteral("Cuenta Corriente  Inexistente."));
    }

    // Recomputes the balance of one head in a transaction of its own, without writing any other
    // row. When the head does not exist there is nowhere to store a balance; the call then commits
    // with nothing changed and returns true.
    template <class Cuenta>
    static bool actualizoSaldo(Cuenta &r, const Libro &libro, const QString &parte,
                               const QString &cabeza, const QString &codCabeza)
    {
        Transaccion t(*r.ConexionActiva());
        if (!t.Iniciada()) {
            r.MuestroError(tituloSaldo());
            return false;
        }
        // The head row first, so that the sum sees every row another workstation applied to
        // the head before this one and none can be applied until this one's transaction ends.
        bool hayCabeza = false;
        if (!bloqueoCabeza(r, libro, parte, cabeza, codCabeza, hayCabeza) ||
            (hayCabeza && !recalculo(r, libro, parte, cabeza, codCabeza)))
            return false;
        if (!t.commit()) {
            r.MuestroError(tituloSaldo());
            return false;
        }
        return true;
    }

    // Writes one ledger row and brings its head's balance up to date. Without a clause, an option
    // other than "I" or "U" does nothing and counts as success. Applying 400 against a head of
    // 1000 goes like this: the head is locked and found, the row is written, the sum gives 600,
    // the head stores it and the commit makes both visible together.
    template <class Cuenta>
    static bool grabo(Cuenta &r, const Libro &libro, const QString &opcion, const QString &clausula)
    {
        const bool sinClausula = clausula.trimmed().isEmpty();
        if (sinClausula && opcion != QLatin1String("I") && opcion != QLatin1String("U"))
            return true;
        // Noted before anything is written. The failures after the transaction has started return
        // through vuelvo, so the record does not go on as if a row that was undone had been
        // stored.
        const RegistroBase::Conocido antes = r.LoConocido();
        const auto vuelvo = [&] {
            r.VuelvoA(antes);
            return false;
        };
        Transaccion t(*r.ConexionActiva());
        if (!t.Iniciada()) {
            r.MuestroError(QStringLiteral("Cuenta Corriente"));
            return false;
        }
        const QString parte = parteDe(r);
        // A head row inserted is its own head, held by this transaction once written; one
        // already there refuses the insert by its key as it did after a read of it. Every other
        // write takes its head first.
        const bool cabezaNueva = sinClausula && opcion == QLatin1String("I") &&
                                 r.APLICADO() == kSinAplicar && r.CODAPLICAD() == r.CODCABEZA();
        bool hayCabeza = false;
        // For a new head the lock is skipped and hayCabeza stays false, which sends it to the
        // check that follows the write.
        if (!cabezaNueva && !bloqueoCabeza(r, libro, parte, r.Cabeza(), r.CODCABEZA(), hayCabeza))
            return vuelvo();
        // A new application needs its head: one gone meanwhile (purged, deleted by another
        // workstation that held it while this one waited) would leave the row under nothing,
        // so the write is refused and the caller's transaction undone.
        if (!hayCabeza && sinClausula && opcion == QLatin1String("I") &&
            r.APLICADO() != kSinAplicar) {
            r.aviso(QStringLiteral("Aplicación Inexistente."), QStringLiteral("Cuenta Corriente"));
            return vuelvo();
        }
        if (!escriboFila(r, opcion, clausula))
            return vuelvo();
        // A head written just now is this transaction's, and so already held. A row of its own
        // key that applies to nothing is that head: it is there without reading it again.
        if (!hayCabeza) {
            // With a clause the statement may have written some other row, so the record's fields
            // prove nothing and the head is looked for with a read.
            if (sinClausula && r.APLICADO() == kSinAplicar && r.CODAPLICAD() == r.CODCABEZA())
                hayCabeza = true;
            else if (!bloqueoCabeza(r, libro, parte, r.Cabeza(), r.CODCABEZA(), hayCabeza))
                return vuelvo();
        }
        // The sum runs after the write so that it includes the row just written, and the commit
        // comes last so that a failed sum does not leave the row behind with an old balance.
        if ((hayCabeza && !recalculo(r, libro, parte, r.Cabeza(), r.CODCABEZA())) || !t.commit())
            return vuelvo();
        return true;
    }

    // Deletes one row by its effective key. Deleting an application locks and recomputes its head:
    // removing the 400 applied against 1000 takes the head from 600 back to 1000. Deleting a head
    // row does neither, because the row that holds the balance is the one that goes. An
    // application whose head is missing is still deleted, with no balance to store.
    template <class Cuenta>
    static bool eliminoFila(Cuenta &r, const Libro &libro, const QStringList &ids)
    {
        const QStringList k = r.clavesEfectivas(ids);
        const RegistroBase::Conocido antes = r.LoConocido();
        Transaccion t(*r.ConexionActiva());
        if (!t.Iniciada()) {
            r.MuestroError(QStringLiteral("Eliminando Cuenta Corriente"));
            return false;
        }
        const bool aplicacion = k[3] != kSinAplicar;
        bool hayCabeza = false;
        // The steps run from left to right: lock, delete, sum, commit. The first sets hayCabeza
        // and the third reads it, and the sum must come after the deletion, so the conditions
        // cannot change places.
        if ((aplicacion && !bloqueoCabeza(r, libro, k[0], k[1], k[2], hayCabeza)) ||
            !r.EliminarPorClave(k) || (hayCabeza && !recalculo(r, libro, k[0], k[1], k[2])) ||
            !t.commit()) {
            r.VuelvoA(antes);
            return false;
        }
        return true;
    }

    // The row of the effective key `k` cancelled: stamped, its totals, balances and signs 0;
    // with `recalcula` its head (when there is one) takes the recomputed balance.
    template <class Cuenta>
    static bool anuloFila(Cuenta &r, const Libro &libro, const QStringList &k, bool recalcula)
    {
        const QString titulo = QStringLiteral("Anulando Cuenta Corriente");
        clsConexion &cn = *r.ConexionActiva();
        Transaccion t(cn);
        if (!t.Iniciada()) {
            r.MuestroError(titulo);
            return false;
        }
        bool hayCabeza = false;
        // Without recalcula no head is read and hayCabeza stays false, so the sum below is skipped
        // as well.
        if (recalcula && !bloqueoCabeza(r, libro, k[0], k[1], k[2], hayCabeza))
            return false;
        // For a customer this becomes TOTALML=0,SALDOML=0,TOTALME=0,SALDOME=0, and a supplier adds
        // the MT pair. The trailing comma joins it to the signs in the statement.
        QString ceros;
        for (const QString &m : monedasDe(libro))
            ceros += QStringLiteral("TOTAL%1=0,SALDO%1=0,").arg(m);
        // Three stamps and then the five key parts, for the eight placeholders of the statement.
        QVariantList valores{QDate::currentDate(), ValorTexto(cn.AppUserLoggin),
                             QDateTime::currentDateTime()};
        for (const QString &parte : k)
            valores << ValorTexto(parte);
        if (!unaFila(r,
                     QStringLiteral("UPDATE ") + libro.tabla +
                         QStringLiteral(" SET FECANULACION=?,USRMOD=?,FECMOD=?,") + ceros +
                         QStringLiteral("SIGNO=0,SIGNOSALDO=0 WHERE ") + libro.parte +
                         QStringLiteral(" = ? AND CABEZA = ? AND CODCABEZA = ? AND "
                                        "APLICADO = ? AND CODAPLICAD = ?"),
                     valores, titulo, QStringLiteral("Cuenta Corriente  Inexistente.")))
            return false;
        // By now the annulled row has signs 0 and drops out of the sum: annulling the 400 applied
        // against a head of 1000 brings its balance back to 1000.
        if (hayCabeza && !recalculo(r, libro, k[0], k[1], k[2]))
            return false;
        if (!t.commit()) {
            r.MuestroError(titulo);
            return false;
        }
        return true;
    }

    // Deletes the voucher's rows of each table, reporting a failure under `informe`.
    template <class Comprobante>
    static bool
    borroDependientes(Comprobante &r, QLatin1StringView parte,
                      std::initializer_list<std::pair<const char *, const char *>> tablas,
                      const QStringList &k, const QString &informe)
    {
        // The tables are cleared in the order listed and the first failure stops the loop, so the
        // caller needs an open transaction for the earlier deletions to be undone. Each table must
        // have the party column, NROINTERNO and CODIGO. A table that holds no rows of the voucher
        // is no failure.
        clsConexion &cn = *r.ConexionActiva();
        for (const auto &[tabla, titulo] : tablas)
            if (!cn.Execute(cn.DeleteFrom + QLatin1Char(' ') + QLatin1String(tabla) +
                                QStringLiteral(" WHERE ") + parte +
                                QStringLiteral(" = ? AND NROINTERNO = ? AND CODIGO = ?"),
                            textosEnlazados({k[0], k[1], k[2]}), QString::fromLatin1(titulo))) {
                r.MuestroError(informe);
                return false;
            }
        return true;
    }

    // The voucher of the effective key `k` deleted with its rows of each table, in one level.
    template <class Comprobante>
    static bool
    eliminoComprobante(Comprobante &r, QLatin1StringView parte,
                       std::initializer_list<std::pair<const char *, const char *>> dependientes,
                       const QStringList &k)
    {
        // The dependent rows go first and the voucher last. If the voucher itself cannot be
        // deleted, the function returns before the commit, so the deletions already made in its
        // dependent tables are not kept.
        const QString titulo = QStringLiteral("Eliminando Comprobante");
        Transaccion t(*r.ConexionActiva());
        if (!t.Iniciada()) {
            r.MuestroError(titulo);
            return false;
        }
        if (!borroDependientes(r, parte, dependientes, k, titulo))
            return false;
        const RegistroBase::Conocido antes = r.LoConocido();
        if (!r.EliminarPorClave(k) || !t.commit()) {
            r.VuelvoA(antes);
            return false;
        }
        return true;
    }

    // A write of one row: false, with the warning given, when it touched none. Annulling what
    // is not there is no annulment: the caller must not post as if it were.
    template <class Registro>
    static bool unaFila(Registro &r, const QString &sentencia, const QVariantList &valores,
                        const QString &titulo, const QString &inexistente)
    {
        // A statement can succeed and still match nothing, for instance when another workstation
        // deleted the row meanwhile; the count tells the two cases apart.
        qint32 afectados = 0;
        if (!r.ejecuto(sentencia, valores, titulo, &afectados))
            return false;
        if (afectados > 0)
            return true;
        r.aviso(inexistente, titulo);
        return false;
    }

private:
    // The party leads the key of both ledgers.
    static QString parteDe(const FilaLibroCuenta &r) { return r.textoDe(0); }

    // Anything but a plain insert goes straight to the base write. An insert is completed first:
    // an empty NROINTERNO takes APLICADO for an application and CABEZA for a head, then
    // CompletoAlta adds what the side needs, then the opening balances are set. NROINTERNO has to
    // come first, because the customers' CompletoAlta copies it into an empty printed number.
    template <class Cuenta>
    static bool escriboFila(Cuenta &r, const QString &opcion, const QString &clausula)
    {
        // The write goes through the base type, since calling Grabar on the ledger class would
        // lead back into grabo.
        RegistroBase &base = r;
        if (!clausula.trimmed().isEmpty() || opcion != QLatin1String("I"))
            return base.Grabar(opcion, clausula);
        const bool aplicacion = r.APLICADO() != kSinAplicar;
        if (r.NROINTERNO().isEmpty())
            r.setNROINTERNO(aplicacion ? r.APLICADO() : r.Cabeza());
        r.CompletoAlta(aplicacion);
        // The opening balance, which the recomputation right after replaces.
        r.setSALDOML(aplicacion ? 0 : r.TOTALML() * r.Signo() * r.SIGNOSALDO());
        // A new head of 1000 with signs 1 and 1 opens at 1000. An application gets 0, because the
        // balance is kept on the head row.
        r.setSALDOME(aplicacion ? 0 : r.TOTALME() * r.Signo() * r.SIGNOSALDO());
        return base.Grabar(opcion);
    }
};

// --- ComprobanteDeCuenta ------------------------------------------------------------------

ComprobanteDeCuenta::ComprobanteDeCuenta(QString tabla,
                                         std::shared_ptr<const Descripcion> descripcion)
    : RegistroAuditado(std::move(tabla), QStringLiteral("Comprobante"), std::move(descripcion),
                   Sellos{})
{
}

QString ComprobanteDeCuenta::TextoDeClave(const QStringList & /*claves*/) const
{
    // "Comprobante  Inexistente.": the warnings name no key.
    return {};
}

// The key goes in the order party, NROINTERNO, CODIGO, for customers and suppliers alike, which is
// the order of the first three columns of both tables.
bool ComprobanteDeCuenta::Leer(const QString &IDParte, const QString &IDNroInterno,
                               const QString &IDCodigo, bool MensajeInexistente,
                               const QString &Clausula)
{
    return LeerPorClave({IDParte, IDNroInterno, IDCodigo}, MensajeInexistente, Clausula);
}

bool ComprobanteDeCuenta::LeerColumnas(const QString &IDParte, const QString &IDNroInterno,
                                       const QString &IDCodigo, const QStringList &columnas)
{
    return LeerColumnasPorClave({IDParte, IDNroInterno, IDCodigo}, columnas, false);
}

bool ComprobanteDeCuenta::Existe(const QString &IDParte, const QString &IDNroInterno,
                                 const QString &IDCodigo, bool MensajeExistente)
{
    return ExistePorClave({IDParte, IDNroInterno, IDCodigo}, MensajeExistente);
}

// --- ClsCtaclicomp -------------------------------------------------------------------------

ClsCtaclicomp::ClsCtaclicomp()
    : ComprobanteDeCuenta(kCtaclicomp, DescripcionTabla::Compartidas<camposCtaclicomp>())
{
    // The audit order is a static built once and used by each voucher record. The insertion order
    // starts without CONTROL, because the country is known through the connection; Grabar chooses
    // again before each plain insert.
    static const std::vector<int> diferencias = ordenDiferenciasComprobante();
    setOrdenDeTabla(diferencias);
    setOrdenDeInsercion(ordenInsercion(false));
}

Esquema::Tabla ClsCtaclicomp::Descripcion()
{
    // A seller's deletion asks whether any voucher names the seller; an authorisation answer
    // finds each voucher by its printed number and date of issue.
    return DescripcionTabla::Tabla(
        kCtaclicomp, camposCtaclicomp(), false,
        {{QStringLiteral("VENDEDOR")}, {QStringLiteral("NROREAL"), QStringLiteral("FECEMISION")}});
}

// The columns are those of camposCtapropercep with the customer as the party, so a change to one
// side's perceptions usually concerns the other.
Esquema::Tabla ClsCtaclicomp::TablaPercepciones()
{
    return DescripcionTabla::Tabla(QStringLiteral("CTACLIPERCEP"),
                                   {clave(texto("CLIENTE", 15)), clave(texto("NROINTERNO", 12)),
                                    clave(texto("CODIGO", 2)), clave(texto("JURISDICCION", 2)),
                                    texto("SITUACION", 1), doble("ALICUOTA"), doble("IMPORTEML"),
                                    doble("IMPORTEME"), doble("COEFICIENTE")},
                                   false);
}

// Completes a plain insert and leaves the writing to the base; updates and clauses pass through as
// they are. A blank NROREALCLI takes the customer's code and a blank printed number takes
// NROINTERNO. HASTAFAC is filled after that, because it takes the last 8 characters of the printed
// number: 000000012345 gives 00012345.
bool ClsCtaclicomp::Grabar(const QString &opcion, const QString &clausula)
{
    if (clausula.trimmed().isEmpty() && opcion == QLatin1String("I")) {
        if (NROREALCLI().trimmed().isEmpty())
            setNROREALCLI(CLIENTE());
        if (NroReal().trimmed().isEmpty())
            setNroReal(NROINTERNO());
        if (HASTAFAC().trimmed().isEmpty())
            setHASTAFAC(NroReal().right(8));
        // Without a connection the test is false and CONTROL stays out of the statement. The order
        // is set at each insert, so one chosen for an earlier insert does not linger.
        setOrdenDeInsercion(ordenInsercion(ConexionActiva() != nullptr &&
                                           ConexionActiva()->PAIS == QLatin1String("B")));
    }
    return RegistroBase::Grabar(opcion, clausula);
}

// Stamps the voucher and sets both signs to 0 while its amounts stay as they were; the supplier
// side clears the amounts too. The ledger is not touched here: its rows are annulled through
// ClsCtacli::Anular. Blank key parts take the record's own values.
bool ClsCtaclicomp::Anular(const QString &cliente, const QString &nroInterno, const QString &codigo)
{
    clsConexion &cn = *ConexionActiva();
    QVariantList valores{QDate::currentDate(), ValorTexto(cn.AppUserLoggin),
                         QDateTime::currentDateTime()};
    valores +=
        textosEnlazados({clienteClave(cliente, CLIENTE()), clienteClave(nroInterno, NROINTERNO()),
                         clienteClave(codigo, CODIGO())});
    return LadoCuentaCorriente::unaFila(
        *this,
        QStringLiteral("UPDATE CTACLICOMP SET FECANULACION=?,USRMOD=?,FECMOD=?,SIGNO=0,"
                       "SIGNOSALDO=0 WHERE CLIENTE = ? AND NROINTERNO = ? AND CODIGO = ?"),
        valores, QStringLiteral("Anulando Comprobante"),
        QStringLiteral("Comprobante  Inexistente."));
}

// The voucher's rates, retentions and perceptions go with it in one transaction. Its ledger rows
// do not: they belong to CTACLI and are deleted through that class, which also recomputes the
// heads.
bool ClsCtaclicomp::Eliminar(const QString &cliente, const QString &nroInterno,
                             const QString &codigo)
{
    return LadoCuentaCorriente::eliminoComprobante(
        *this, QLatin1StringView("CLIENTE"),
        {{"CTACLITASAS", "Eliminando Tasas del Comprobante"},
         {"CTACLIRETEN", "Eliminando Retenciones"},
         {"CTACLIPERCEP", "Eliminando Percepciones"}},
        {clienteClave(cliente, CLIENTE()), clienteClave(nroInterno, NROINTERNO()),
         clienteClave(codigo, CODIGO())});
}

// Builds the statements that move a voucher from nroInterno to nuevoNumero without running them:
// one for the voucher, three for its dependent tables and three for the ledger. Each searches by
// the old number, and none changes a row that a later one still has to find. The key parts are
// used as given, so a blank one is not replaced by the record's value. The caller has to run them
// in one transaction, or a failure halfway would leave the voucher under two numbers.
std::vector<ClsCtaclicomp::Sentencia> ClsCtaclicomp::SentenciasRenumerar(const QString &cliente,
                                                                         const QString &nroInterno,
                                                                         const QString &codigo,
                                                                         const QString &nuevoNumero)
{
    const QString enCuenta = QStringLiteral("Actualizando Numero Real en Cuenta Corriente");
    // HASTAFAC is the last 8 characters of the new number, as an insert would derive it. This
    // statement alone is marked as needing a row, since a voucher can exist without rates,
    // perceptions, retentions or applications.
    std::vector<Sentencia> s = {
        {QStringLiteral("UPDATE CTACLICOMP SET NROINTERNO=?,NROREAL=?,HASTAFAC=? WHERE CLIENTE=? "
                        "AND NROINTERNO=? AND CODIGO=?"),
         textosEnlazados(
             {nuevoNumero, nuevoNumero, nuevoNumero.right(8), cliente, nroInterno, codigo}),
         QStringLiteral("Actualizando Numero Real del Comprobante"), true}};
    const std::pair<const char *, const char *> dependientes[] = {
        {"CTACLITASAS", "Actualizando Numero Real de las Tasas"},
        {"CTACLIPERCEP", "Actualizando Numero Real de las Percepciones"},
        {"CTACLIRETEN", "Actualizando Numero Real de las Retenciones"}};
    for (const auto &[tabla, titulo] : dependientes)
        s.push_back({QStringLiteral("UPDATE ") + QLatin1String(tabla) +
                         QStringLiteral(" SET NROINTERNO=? WHERE CLIENTE=? AND NROINTERNO=? AND "
                                        "CODIGO=?"),
                     textosEnlazados({nuevoNumero, cliente, nroInterno, codigo}),
                     QString::fromLatin1(titulo)});
    // In the ledger a row's own voucher is named by NROINTERNO and CODAPLICAD: the rows of
    // other vouchers under this head (a receipt applied to it) keep theirs and only follow the
    // head; the head row itself is this voucher's and takes its new number.
    s.push_back({QStringLiteral("UPDATE CTACLI SET CABEZA=?,NROINTERNO=?,NROREAL=? WHERE "
                                "CLIENTE=? AND CABEZA=? AND CODCABEZA=? AND APLICADO=?"),
                 textosEnlazados({nuevoNumero, nuevoNumero, nuevoNumero, cliente, nroInterno,
                                  codigo, kSinAplicar}),
                 enCuenta});
    // With the statement before it, this covers the rows under the head once each: there the
    // marker in APLICADO, here any other value.
    s.push_back({QStringLiteral("UPDATE CTACLI SET CABEZA=? WHERE CLIENTE=? AND CABEZA=? AND "
                                "CODCABEZA=? AND APLICADO<>?"),
                 textosEnlazados({nuevoNumero, cliente, nroInterno, codigo, kSinAplicar}),
                 enCuenta});
    // Here the voucher is the one applied, under the heads of others. Its own numbers change and
    // CABEZA stays: voucher 7 applied to head 3 and renumbered to 9 keeps CABEZA 3 and gets
    // APLICADO, NROINTERNO and NROREAL 9.
    s.push_back(
        {QStringLiteral("UPDATE CTACLI SET NROINTERNO=?,NROREAL=?,APLICADO=? WHERE "
                        "CLIENTE=? AND APLICADO=? AND CODAPLICAD=?"),
         textosEnlazados({nuevoNumero, nuevoNumero, nuevoNumero, cliente, nroInterno, codigo}),
         enCuenta});
    return s;
}

// Renumbers a voucher, sets its concept, or does both in one transaction. An unchanged number with
// a blank concept leaves nothing to do and counts as success, and a blank concept does not clear
// the stored one. When a statement fails or the voucher is not found, the function returns before
// the commit, so a concept already written is not kept either.
bool ClsCtaclicomp::ActualizaNroreal(const QString &cliente, const QString &nroInterno,
                                     const QString &codigo, const QString &nuevoNumero,
                                     const QString &concepto)
{
    const QString informe = QStringLiteral("Actualizando Numero Real");
    const bool renumera = nuevoNumero != nroInterno;
    const bool conConcepto = !concepto.trimmed().isEmpty();
    if (!renumera && !conConcepto)
        return true;
    clsConexion &cn = *ConexionActiva();
    Transaccion t(cn);
    if (!t.Iniciada()) {
        MuestroError(informe);
        return false;
    }
    // Runs one statement and reports its failure. The number of rows is judged only where unaFila
    // is set; elsewhere 0 rows is a normal result.
    const auto corro = [&](const Sentencia &s) {
        qint32 afectados = 0;
        if (!cn.Execute(s.texto, s.valores, s.titulo, &afectados)) {
            MuestroError(informe);
            return false;
        }
        if (s.unaFila && afectados == 0) {
            aviso(QStringLiteral("Comprobante  Inexistente."), informe);
            return false;
        }
        return true;
    };
    // The concept goes on the row before it takes its new number.
    if (conConcepto &&
        !corro({QStringLiteral("UPDATE CTACLICOMP SET CONCEPTO=? WHERE CLIENTE=? AND "
                               "NROINTERNO=? AND CODIGO=?"),
                {ValorTexto(concepto), ValorTexto(cliente), ValorTexto(nroInterno),
                 ValorTexto(codigo)},
                QStringLiteral("Actualizando Numero Real del Comprobante"),
                true}))
        return false;
    if (renumera)
        for (const Sentencia &s : SentenciasRenumerar(cliente, nroInterno, codigo, nuevoNumero))
            if (!corro(s))
                return false;
    if (!t.commit()) {
        MuestroError(informe);
        return false;
    }
    return true;
}

// CONTROL is kept only in country "B". Elsewhere the call changes nothing and returns true, so
// callers need no test of their own. In "B", a voucher that is not found gives a warning and
// false. The key parts are taken as given, without falling back to the record.
bool ClsCtaclicomp::ActualizaControl(const QString &cliente, const QString &nroInterno,
                                     const QString &codigo, const QString &control)
{
    if (ConexionActiva()->PAIS != QLatin1String("B"))
        return true;
    const QString titulo = QStringLiteral("Actualizando Codigo de Control");
    qint32 afectados = 0;
    if (!ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CONTROL=? WHERE CLIENTE=? AND "
                                "NROINTERNO=? AND CODIGO=?"),
                 textosEnlazados({control, cliente, nroInterno, codigo}), titulo, &afectados))
        return false;
    if (afectados > 0)
        return true;
    aviso(QStringLiteral("Comprobante  Inexistente."), titulo);
    return false;
}

// --- ClsCtaprocomp -------------------------------------------------------------------------

ClsCtaprocomp::ClsCtaprocomp()
    : ComprobanteDeCuenta(kCtaprocomp, DescripcionTabla::Compartidas<camposCtaprocomp>())
{
    // Starts without the two optional columns; Grabar picks the order that fits the connection
    // before each plain insert.
    setOrdenDeInsercion(insercionCtaprocomp(false, false));
}

Esquema::Tabla ClsCtaprocomp::Descripcion()
{
    // Each posting looks for its printed number among the supplier's vouchers (among every
    // supplier's for a payment order): found by the number, not read over them all.
    return DescripcionTabla::Tabla(kCtaprocomp, con(camposCtaprocomp(), ajenasCtaprocomp()), false,
                                   {{QStringLiteral("NROREAL"), QStringLiteral("PROVEEDOR")}});
}

Esquema::Tabla ClsCtaprocomp::TablaPercepciones()
{
    return DescripcionTabla::Tabla(QStringLiteral("CTAPROPERCEP"), camposCtapropercep(), false);
}

// Decides on NROORDEN for inserts and updates alike, so that both name the column in the same
// cases. Without a connection the answer is no.
bool ClsCtaprocomp::conNroOrden() const
{
    return ConexionActiva() != nullptr && ConexionActiva()->PAIS == QLatin1String("B");
}

// The same decision for FECDEVENG, made by installation instead of by country.
bool ClsCtaprocomp::conDevengo() const
{
    return ConexionActiva() != nullptr && ConexionActiva()->NMOD == QLatin1String("YELB");
}

// Keeps updates in step with inserts: the two optional columns are written only where an insert
// would name them, and the base decides on the others. The positions are looked up by name, once,
// so moving a column in the list needs no change here.
bool ClsCtaprocomp::EscriboEnActualizacion(int columna) const
{
    static const int nroOrden = indiceCtaprocomp("NROORDEN");
    static const int devengo = indiceCtaprocomp("FECDEVENG");
    if (columna == nroOrden)
        return conNroOrden();
    if (columna == devengo)
        return conDevengo();
    return RegistroBase::EscriboEnActualizacion(columna);
}

// Gives the column's position in camposCtaprocomp, which is also its place in the record, or -1
// for a name that is not in the list. The whole list is built on each call, which is why
// EscriboEnActualizacion keeps the results in statics.
int ClsCtaprocomp::indiceCtaprocomp(const char *nombre)
{
    const std::vector<Campo> campos = camposCtaprocomp();
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (campos[i].nombre == QLatin1String(nombre))
            return static_cast<int>(i);
    return -1;
}

// Prepares a plain insert only. With SIGNOSALDO at 0, FECSUB is overwritten with FECCONTAB
// whatever the caller had set; with another sign the FECSUB given is kept. An update does not
// derive the date again.
bool ClsCtaprocomp::Grabar(const QString &opcion, const QString &clausula)
{
    if (clausula.trimmed().isEmpty() && opcion == QLatin1String("I")) {
        // A voucher that does not move the balance enters the subledger on its accounting date.
        if (SIGNOSALDO() == 0)
            setFECSUB(FECCONTAB());
        setOrdenDeInsercion(insercionCtaprocomp(conNroOrden(), conDevengo()));
    }
    return RegistroBase::Grabar(opcion, clausula);
}

// Goes further than the customers' annulment: the rates and the rows of IMPUTAC are deleted, and
// the voucher stays as a stamped row with its amounts, exchange rates and signs at 0. It is one
// transaction because the deletions run before it is known whether the voucher exists; when it
// does not, the function returns before the commit and they are not kept.
bool ClsCtaprocomp::Anular(const QString &proveedor, const QString &nroInterno,
                           const QString &codigo)
{
    const QString titulo = QStringLiteral("Anulando Comprobante");
    const QStringList k = clavesEfectivas({proveedor, nroInterno, codigo});
    clsConexion &cn = *ConexionActiva();
    Transaccion t(cn);
    if (!t.Iniciada()) {
        MuestroError(titulo);
        return false;
    }
    // Its perceptions stay: the annulled voucher keeps what the supplier charged.
    if (!LadoCuentaCorriente::borroDependientes(
            *this, QLatin1StringView("PROVEEDOR"),
            {{"CTAPROTASAS", "Eliminando Tasas del Comprobante"},
             {"IMPUTAC", "Eliminando Imputaciones"}},
            k, titulo))
        return false;
    QVariantList valores{QDate::currentDate(), ValorTexto(cn.AppUserLoggin),
                         QDateTime::currentDateTime()};
    // The three stamps come first and the key after them. The zeros that stand between the two in
    // the statement are literals and take no parameter.
    valores += textosEnlazados({k[0], k[1], k[2]});
    if (!LadoCuentaCorriente::unaFila(
            *this,
            QStringLiteral("UPDATE CTAPROCOMP SET FECANULACION=?,USRMOD=?,FECMOD=?,") +
                QLatin1String(kCerosAnulacionProveedor) +
                QStringLiteral(" WHERE PROVEEDOR = ? AND NROINTERNO = ? AND CODIGO = ?"),
            valores, titulo, QStringLiteral("Comprobante  Inexistente.")))
        return false;
    if (!t.commit()) {
        MuestroError(titulo);
        return false;
    }
    return true;
}

// A deletion takes the perceptions too, which an annulment leaves in place. The key is resolved
// once, before anything is deleted, so the dependent tables and the voucher are searched with the
// same three values.
bool ClsCtaprocomp::Eliminar(const QString &proveedor, const QString &nroInterno,
                             const QString &codigo)
{
    return LadoCuentaCorriente::eliminoComprobante(
        *this, QLatin1StringView("PROVEEDOR"),
        {{"CTAPROTASAS", "Eliminando Tasas del Comprobante"},
         {"IMPUTAC", "Eliminando Imputaciones"},
         {"CTAPROPERCEP", "Eliminando Percepciones"}},
        clavesEfectivas({proveedor, nroInterno, codigo}));
}

// --- FilaLibroCuenta ----------------------------------------------------------------------

FilaLibroCuenta::FilaLibroCuenta(bool deProveedores, QString tabla,
                                 std::shared_ptr<const Descripcion> descripcion)
    : RegistroBase(std::move(tabla), QStringLiteral("Cuenta Corriente"), std::move(descripcion),
                   Sellos{}),
      m_deProveedores(deProveedores)
{
}

// An empty text keeps the key out of the ledger's warnings, as with the vouchers.
QString FilaLibroCuenta::TextoDeClave(const QStringList & /*claves*/) const
{
    return {};
}

// It takes all five parts to name one row. For a head row these are the marker kSinAplicar as
// IDAplicado and the head's own code as IDCodAplicad.
bool FilaLibroCuenta::Leer(const QString &IDParte, const QString &IDCabeza,
                           const QString &IDCodCabeza, const QString &IDAplicado,
                           const QString &IDCodAplicad, bool MensajeInexistente,
                           const QString &Clausula)
{
    return LeerPorClave({IDParte, IDCabeza, IDCodCabeza, IDAplicado, IDCodAplicad},
                        MensajeInexistente, Clausula);
}

bool FilaLibroCuenta::Existe(const QString &IDParte, const QString &IDCabeza,
                             const QString &IDCodCabeza, const QString &IDAplicado,
                             const QString &IDCodAplicad, bool MensajeExistente)
{
    return ExistePorClave({IDParte, IDCabeza, IDCodCabeza, IDAplicado, IDCodAplicad},
                          MensajeExistente);
}

// m_deProveedores, fixed at construction, picks the ledger here and in the calls below. Passing
// all the heads a posting will touch in one call settles the order of the locks before the
// separate writes take them one by one.
bool FilaLibroCuenta::BloqueoCabezas(const QString &parte,
                                     std::vector<std::pair<QString, QString>> cabezas)
{
    return LadoCuentaCorriente::bloqueoCabezas(*this, libroDe(m_deProveedores), parte,
                                               std::move(cabezas));
}

// Gives the ML and ME balances, also for a supplier, whose MT balance is not returned. An invalid
// hasta asks for the stored balance instead of a sum. Like BloqueoCabezas, it leaves its lock to
// the caller's transaction.
bool FilaLibroCuenta::SaldosBloqueados(const QString &parte, const QString &cabeza,
                                       const QString &codCabeza, double &ml, double &me,
                                       const QDate &hasta)
{
    return LadoCuentaCorriente::saldosBloqueados(*this, libroDe(m_deProveedores), parte, cabeza,
                                                 codCabeza, hasta, ml, me);
}

// Starts its own transaction through the shared code, unlike the two calls above, which count on
// the caller's.
bool FilaLibroCuenta::ActualizarSaldo(const QString &parte, const QString &cabeza,
                                      const QString &codCabeza)
{
    return LadoCuentaCorriente::actualizoSaldo(*this, libroDe(m_deProveedores), parte, cabeza,
                                               codCabeza);
}

bool FilaLibroCuenta::Grabar(const QString &opcion, const QString &clausula)
{
    return LadoCuentaCorriente::grabo(*this, libroDe(m_deProveedores), opcion, clausula);
}

// The parts must go in key order, because eliminoFila tests the fourth one against the head marker
// to know whether a balance has to be recomputed.
bool FilaLibroCuenta::Eliminar(const QString &parte, const QString &cabeza,
                               const QString &codCabeza, const QString &aplicado,
                               const QString &codAplicad)
{
    return LadoCuentaCorriente::eliminoFila(*this, libroDe(m_deProveedores),
                                            {parte, cabeza, codCabeza, aplicado, codAplicad});
}

// --- ClsCtacli -----------------------------------------------------------------------------

QString ClsCtacli::CondicionSaldoAbierto(int decimalesImporte, const QString &prefijo)
{
    // The first arg fills %1 everywhere and the second fills %2. The prefix must bring its own
    // dot: "C." with 2 decimals gives ((C.MONEDAORIG='L' AND ROUND(C.SALDOML,2) <> 0) OR
    // (C.MONEDAORIG='E' AND ROUND(C.SALDOME,2) <> 0)). The decimals apply to the local balance;
    // the foreign one is rounded to 2. A row in any other currency code does not meet the
    // condition.
    return QStringLiteral("((%1MONEDAORIG='L' AND ROUND(%1SALDOML,%2) <> 0) OR "
                          "(%1MONEDAORIG='E' AND ROUND(%1SALDOME,2) <> 0))")
        .arg(prefijo)
        .arg(decimalesImporte);
}

ClsCtacli::ClsCtacli()
    : FilaLibroCuenta(false, kCtacli, DescripcionTabla::Compartidas<camposCtacli>())
{
}

Esquema::Tabla ClsCtacli::Descripcion()
{
    return DescripcionTabla::Tabla(kCtacli, camposCtacli(), false);
}

// Builds the SELECT list from the table's columns, by place. Of the 34 columns it names 31 in KOFN
// and MOBO, and 29 elsewhere, where the two commission columns are dropped as well.
bool ClsCtacli::LeerPorInterno(const QString &IDCliente, const QString &IDNroInterno,
                               const QString &IDCodigo, bool MensajeInexistente)
{
    // The columns this read leaves out are not selected: they stay empty as read, so that an
    // update writes them only when the caller sets them.
    const bool comision = ConexionActiva()->NMOD == QLatin1String("KOFN") ||
                          ConexionActiva()->NMOD == QLatin1String("MOBO");
    QStringList columnas;
    const std::vector<Campo> campos = camposCtacli();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const int c = static_cast<int>(i);
        if (c == kCtaNroRealCli || c == kCtaReferencia || c == kCtaKurvelcomen)
            continue;
        // The commission columns are the ones that follow KURVELCOMEN, so a new column added at
        // the end of the table would be left out together with them in the other installations.
        if (!comision && c > kCtaKurvelcomen)
            continue;
        columnas << campos[i].nombre;
    }
    return LadoCuentaCorriente::leoPorInterno(
        *this, kLibroClientes, columnas, {IDCliente, IDNroInterno, IDCodigo}, MensajeInexistente);
}

// Runs from escriboFila just before an insert, once NROINTERNO has its value. A new row carries no
// modification stamp, so one left from a row read earlier is cleared. An empty printed number
// takes NROINTERNO and a blank NROREALCLI takes the customer's code.
void ClsCtacli::CompletoAlta(bool /*aplicacion*/)
{
    setFECMOD({});
    setUSRMOD({});
    if (NroReal().isEmpty())
        setNroReal(NROINTERNO());
    if (NROREALCLI().trimmed().isEmpty())
        setNROREALCLI(CLIENTE());
}

// The head test looks at the effective key, so a blank aplicado on a record that holds a head row
// counts as the head. Annulling an application recomputes its head; annulling a head does not, and
// its balance stays at 0 even with applications still under it.
bool ClsCtacli::Anular(const QString &cliente, const QString &cabeza, const QString &codCabeza,
                       const QString &aplicado, const QString &codAplicad)
{
    const QStringList k = clavesEfectivas({cliente, cabeza, codCabeza, aplicado, codAplicad});
    return LadoCuentaCorriente::anuloFila(*this, kLibroClientes, k, k[3] != kSinAplicar);
}

// --- TasasDeComprobante ------------------------------------------------------------------

TasasDeComprobante::TasasDeComprobante(const QString &tabla,
                                       std::shared_ptr<const Descripcion> descripcion)
    : RegistroBase(tabla, QStringLiteral("Tasas"), std::move(descripcion))
{
}

// The text names neither the key nor the side, so the customers' and the suppliers' rates share
// it.
QString TasasDeComprobante::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Tasa Existente.") : QStringLiteral("Tasa Inexistente.");
}

// IDTasa is the fourth key part and separates the rates of one voucher: with two rates there are
// two rows that agree in the first three parts.
bool TasasDeComprobante::Leer(const QString &IDParte, const QString &IDNrointerno,
                              const QString &IDCodigo, const QString &IDTasa,
                              bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDParte, IDNrointerno, IDCodigo, IDTasa}, MensajeInexistente, poClausula);
}

bool TasasDeComprobante::Existe(const QString &IDParte, const QString &IDNrointerno,
                                const QString &IDCodigo, const QString &IDTasa,
                                bool MensajeExistente)
{
    return ExistePorClave({IDParte, IDNrointerno, IDCodigo, IDTasa}, MensajeExistente);
}

// Removes a single rate. When a whole voucher goes, its rates are deleted together by
// borroDependientes and do not pass through here.
bool TasasDeComprobante::Eliminar(const QString &IDParte, const QString &IDNrointerno,
                                  const QString &IDCodigo, const QString &IDTasa)
{
    return EliminarPorClave({IDParte, IDNrointerno, IDCodigo, IDTasa});
}

// --- ClsCtaclitasas -----------------------------------------------------------------------

ClsCtaclitasas::ClsCtaclitasas()
    : TasasDeComprobante(QStringLiteral("CTACLITASAS"),
                         DescripcionTabla::Compartidas<camposCtaclitasas>())
{
}

Esquema::Tabla ClsCtaclitasas::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("CTACLITASAS"), camposCtaclitasas(), false);
}

// --- ClsCtaclireten -----------------------------------------------------------------------

ClsCtaclireten::ClsCtaclireten()
    : RegistroBase(QStringLiteral("CTACLIRETEN"), QStringLiteral("Retenciones Clientes"),
                   DescripcionTabla::Columnas(camposCtaclireten()))
{
    // The record keeps two orders. The table order, followed by the audit text, has JURISDICCION
    // last; the insertion order is set apart from it, so that the insert still names the columns
    // as camposCtaclireten lists them.
    setOrdenDeTabla(diferenciasReten());
    QStringList insercion;
    for (const Campo &c : camposCtaclireten())
        insercion << c.nombre;
    setOrdenDeInsercion(insercion);
}

Esquema::Tabla ClsCtaclireten::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("CTACLIRETEN"), camposCtaclireten(), false);
}

QString ClsCtaclireten::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Retención  Existente.")
                     : QStringLiteral(" Retención  Inexistente.");
}

bool ClsCtaclireten::Leer(const QString &IDCliente, const QString &IDNrointerno,
                          const QString &IDCodigo, const QString &IDTipo,
                          const QString &IDJurisdiccion, bool MensajeInexistente,
                          const QString &poClausula)
{
    return LeerPorClave({IDCliente, IDNrointerno, IDCodigo, IDTipo, IDJurisdiccion},
                        MensajeInexistente, poClausula);
}

bool ClsCtaclireten::Existe(const QString &IDCliente, const QString &IDNrointerno,
                            const QString &IDCodigo, const QString &IDTipo,
                            const QString &IDJurisdiccion, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDNrointerno, IDCodigo, IDTipo, IDJurisdiccion},
                          MensajeExistente);
}

// Deletes the voucher's retentions of every type and jurisdiction, since the statement uses three
// of the five key parts. Blank arguments take the record's own values. The number of rows is not
// asked for, so a voucher without retentions also gives true.
bool ClsCtaclireten::Eliminar(const QString &IDCliente, const QString &IDNrointerno,
                              const QString &IDCodigo)
{
    return ejecuto(ConexionActiva()->DeleteFrom +
                       QStringLiteral(" CTACLIRETEN WHERE CLIENTE = ? AND NROINTERNO = ? AND "
                                      "CODIGO = ?"),
                   textosEnlazados({clienteClave(IDCliente, CLIENTE()),
                                    clienteClave(IDNrointerno, NROINTERNO()),
                                    clienteClave(IDCodigo, CODIGO())}),
                   QStringLiteral("Eliminando Retenciones Clientes"));
}

// --- ClsCtapro -----------------------------------------------------------------------------

ClsCtapro::ClsCtapro()
    : FilaLibroCuenta(true, kCtapro, DescripcionTabla::Compartidas<camposCtapro>())
{
}

// The approval columns enter the schema here and are absent from the record's description, so
// writing a ledger row does not name them.
Esquema::Tabla ClsCtapro::Descripcion()
{
    return DescripcionTabla::Tabla(kCtapro, con(camposCtapro(), ajenasCtapro()), false);
}

QString ClsCtapro::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Movimiento Existente.")
                     : QStringLiteral("Movimiento Inexistente.");
}

// Unlike the customers' version, this one names every column of the record, so none stays unread.
// The approval columns are not among them.
bool ClsCtapro::LeerPorInterno(const QString &IDProveedor, const QString &IDNroInterno,
                               const QString &IDCodigo, bool MensajeInexistente)
{
    QStringList columnas;
    for (const Campo &c : camposCtapro())
        columnas << c.nombre;
    return LadoCuentaCorriente::leoPorInterno(*this, kLibroProveedores, columnas,
                                              {IDProveedor, IDNroInterno, IDCodigo},
                                              MensajeInexistente);
}

// Adds the third currency to the opening balances that escriboFila sets: a head of 500 in MT with
// signs 1 and 1 opens at 500, an application at 0. The recomputation that follows replaces the
// head's value, since this ledger sums MT as well.
void ClsCtapro::CompletoAlta(bool aplicacion)
{
    setSALDOMT(aplicacion ? 0 : TOTALMT() * Signo() * SIGNOSALDO());
}

bool ClsCtapro::Anular(const QString &proveedor, const QString &cabeza, const QString &codCabeza,
                       const QString &aplicado, const QString &codAplicad)
{
    // Only the head marker passed as such spares the recomputation: the head row annulled
    // keeps its balance at 0.
    return LadoCuentaCorriente::anuloFila(
        *this, kLibroProveedores,
        clavesEfectivas({proveedor, cabeza, codCabeza, aplicado, codAplicad}),
        aplicado != kSinAplicar);
}

// --- ClsCtaprotasas -----------------------------------------------------------------------

ClsCtaprotasas::ClsCtaprotasas()
    : TasasDeComprobante(QStringLiteral("CTAPROTASAS"),
                         DescripcionTabla::Compartidas<camposCtaprotasas>())
{
}

Esquema::Tabla ClsCtaprotasas::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("CTAPROTASAS"), camposCtaprotasas(), false);
}
