// The IVA sales and audit files of the customer account: each record against one built by hand
// from the layout, read back by its layout, the vouchers each file leaves out, the groups that
// runs append, and runs that are cancelled or refused leaving every file as it was.

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "FRMSMSucursal.h"
#include "ListaDeSeleccion.h"
#include "OtroPuesto.h"
#include "ResumenArchivos.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SentenciaRechazada.h"
#include "SoporteClientes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

// Named, since the test sources are compiled together.
namespace PruebaSoporteClientes {

using namespace SoporteClientes;
namespace RF = RegistroFijo;

// The period's selection walked whole into a list, the walk's failure failing the test.
std::vector<Comprobante> LeoComprobantes(const QDate &desde, const QDate &hasta,
                                         Seleccion seleccion = Seleccion::Todos,
                                         const QString &jurisdiccion = {})
{
    // EXPECT_TRUE and not ASSERT_TRUE wraps the walk, since GoogleTest's ASSERT macros return
    // without a value and this helper returns a list. After a failed walk the test is marked
    // failed but goes on with the vouchers gathered so far, so callers check the list's size with
    // ASSERT_EQ before they index into it.
    std::vector<Comprobante> comprobantes;
    EXPECT_TRUE(Comprobantes::DelPeriodo(desde, hasta, seleccion, jurisdiccion)
                    .Recorro([&comprobantes](const Comprobante &c) {
                        // The voucher is copied into the list, so the tests can go on using it
                        // after the walk and its selection are gone.
                        comprobantes.push_back(c);
                        return true;
                    }));
    return comprobantes;
}

// A coded-table row of 100 blanks with each text at its 1-based position.
QString funcion(std::initializer_list<std::pair<int, const char *>> piezas)
{
    // The string starts at its full width and each piece overwrites as many characters as it
    // brings, so no piece shifts another and the order of the pieces is free. {16, "FC"} lands on
    // indexes 15 and 16, and {60, "+"} on index 59. A piece running past position 100 would
    // lengthen the row.
    QString f(100, QLatin1Char(' '));
    for (const auto &[desde, texto] : piezas)
        f.replace(desde - 1, static_cast<int>(qstrlen(texto)), QLatin1String(texto));
    return f;
}

// The class stands at position 16, the mark for the VAT book at 26 and the sign at 60. PreparoFila
// turns this row into class FC and factor 1. The exclusion cases further down change one of these
// positions at a time, so both constants must stay rows that Incluido accepts.
const QString kFactura = funcion({{16, "FC"}, {26, "S"}, {60, "+"}});
const QString kNotaCredito = funcion({{16, "NC"}, {26, "S"}, {60, "-"}});

// An invoice A of a registered customer: 1000 taxed at 21 %, perceptions 15.50 and 30.25.
Comprobante factura()
{
    // The base voucher of nearly every case in these tests: a case takes a new copy and changes
    // what it is about. Changing a value here moves the expected records of many tests at once.
    Comprobante c;
    c.codigo = QStringLiteral("FA");
    c.emision = QDate(2026, 11, 5);
    // Nine digits on purpose. The records show it filled with zeros to twelve, 000100000123, whose
    // first four digits are the branch, 0001, one of those in pedido(). Messages about a refused
    // voucher show the number as it stands here.
    c.nroReal = QStringLiteral("100000123");
    c.monedaOrigen = QStringLiteral("L");
    c.letra = QStringLiteral("A");
    c.importes.cotizacion = 1;
    // The voucher's own name and CUIT differ from the customer's below, so a test can tell which
    // of the two a record took: the customer's for a registered customer, these for an occasional
    // one.
    c.razonSocial = QStringLiteral("Nombre del comprobante");
    c.cuit = QStringLiteral("20-11111111-2");
    // The total is the sum of the parts: 1000 + 210 + 15.50 + 30.25 = 1255.75. Files that write a
    // remainder or a sum of perceptions depend on it: 45.75 is the two perceptions together in the
    // IVA sales detail.
    c.importes.total = 1255.75;
    c.importes.gravado = 1000;
    c.importes.iva = 210;
    c.importes.percepcionIB = 15.5;
    c.importes.percepcionIva = 30.25;
    c.numeroCliente = QStringLiteral("0000012");
    c.razonSocialCliente = QStringLiteral("Ferreteria Sur SA");
    c.cuitCliente = QStringLiteral("30-71234567-9");
    c.funcion = kFactura;
    c.funcionCondicion = funcion({{16, "01"}});
    return c;
}

SoporteClientes::Pedido pedido(const QString &carpeta = {})
{
    // The request covers the whole of November 2026. The branch list matters to the IVA sales
    // file, which drops a voucher of branch 0002, while the audit file writes that same voucher.
    // The folder is empty by default because tests that write into a QBuffer need none.
    SoporteClientes::Pedido p;
    p.desde = QDate(2026, 11, 1);
    p.hasta = QDate(2026, 11, 30);
    p.carpeta = carpeta;
    p.sucursales = {QStringLiteral("0001"), QStringLiteral("0003")};
    // The minute 7 and hour 9 need a leading zero, so the audit description's 09:07 also proves
    // the padding. The request is dated after the period, which keeps the two from being confused
    // in a record.
    p.solicitud = QDateTime(QDate(2026, 12, 2), QTime(9, 7));
    p.titulo = QStringLiteral("Soportes Magnéticos Clientes");
    return p;
}

// The first three values reappear in the IVAVTA.DAT header: the CUIT, the name filled with blanks
// to 30 and then 0001. The CUIT also opens the Corrientes and Chaco records and closes the audit
// ones.
const Empresa kEmpresa{QStringLiteral("30500000007"), QStringLiteral("Distribuidora Norte"),
                       QStringLiteral("0001"), 2};

QByteArray leo(const QString &ruta)
{
    // A file that can't be opened gives a marker text and not an empty array, so a missing file
    // and an empty one compare differently and a failed comparison says which it was. The file is
    // opened without the Text flag, so CR LF reaches the tests as written and sizes can be checked
    // in bytes.
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// The record's fields read back by its layout, the record's length and line end checked.
std::vector<RF::Valor> campos(const RF::Tabla &tabla, const QByteArray &registro)
{
    // The layout's length leaves out the line end, so a record is two bytes longer. Checking the
    // length first matters because a field missing from the middle would otherwise show up as odd
    // values in the fields after it.
    EXPECT_EQ(registro.size(), tabla.largo + 2);
    EXPECT_TRUE(registro.endsWith("\r\n"));
    // Latin-1 holds one character per byte, so a position in the layout is the same offset in the
    // bytes and in the text. Under UTF-8 an accented name would push the later fields along.
    const QString texto = QString::fromLatin1(registro.left(tabla.largo));
    std::vector<RF::Valor> v;
    for (const RF::Campo &c : tabla.campos) {
        // Layout positions count from 1 and QStringView::mid from 0, hence the subtraction: a
        // field at position 12 of width 30 is read from index 11.
        const std::optional<RF::Valor> valor =
            RF::LeoCampo(c, QStringView(texto).mid(c.posicion - 1, c.ancho));
        // A field that can't be read still adds an empty value, so the vector keeps one entry per
        // field of the layout. The tests pick fields by index, and a skipped entry would make them
        // compare the wrong ones.
        EXPECT_TRUE(valor.has_value()) << "position " << c.posicion;
        v.push_back(valor.value_or(RF::Valor{}));
    }
    return v;
}

QString pad(const char *texto, int ancho)
{
    // leftJustified fills but does not cut: a text longer than the width comes back whole and
    // makes the expected record too long. That is why texts the writer truncates are passed here
    // already cut, such as "San Miguel de T" for a width of 15.
    return QString::fromLatin1(texto).leftJustified(ancho, QLatin1Char(' '));
}

// The detail records of one writer's run over the vouchers.
QList<QByteArray> detalles(const std::vector<Comprobante> &comprobantes)
{
    // Bytes come from Escribo alone, without a run around it. One voucher gives two records, the
    // header and its detail; the trailer is seen only in the files of full runs. The header comes
    // back as the first entry of the list, and with no voucher taken the list is empty.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const SoporteClientes::Pedido p = pedido();
    IvaVentas escritor(buffer, p, kEmpresa);
    for (const Comprobante &c : comprobantes) {
        QString motivo;
        // Escribo is expected to return true for a voucher it leaves out as well: being left out
        // is not a failure. The motive is printed with the voucher that was refused.
        EXPECT_TRUE(escritor.Escribo(c, PreparoFila(c), &motivo)) << motivo.toStdString();
    }
    QList<QByteArray> registros;
    // Header and detail share one size, 220 characters plus CR LF, so the bytes can be sliced
    // every 222. A record of another length would shift the slices after it, which the comparisons
    // and the length check in campos bring out.
    for (qsizetype k = 0; k < bytes.size(); k += 222)
        registros << bytes.mid(k, 222);
    return registros;
}

TEST(DisenosDeRegistros, EveryLayoutCoversItsRecordWithoutGapsOrOverlaps)
{
    // campos reads positions and widths from the same table the writer uses, so a gap or an
    // overlap in a layout would read back without complaint. This table is where such a fault is
    // caught, so a new layout needs a row here. A file with several kinds of line has one row for
    // each kind.
    const std::pair<const char *, const RF::Tabla *> tablas[] = {
        {"IVAVTA.DAT header", &TablaCabeceraIvaVentas()},
        {"IVAVTA.DAT detail", &TablaDetalleIvaVentas()},
        {"IVAVTA.DAT trailer", &TablaCierreIvaVentas()},
        {"IVAVTA.340", &TablaAuditoria()},
        {"RG41 V5", &TablaPercepcionesIva()},
        {"RG41 DC", &TablaSujetosIva()},
        {"ARIBP1R10", &TablaPercepcionesIB(JurisdiccionPercepcion::BuenosAires)},
        {"PerSirec172", &TablaPercepcionesIB(JurisdiccionPercepcion::Chaco)},
        {"SIPRIBP2", &TablaPercepcionesIB(JurisdiccionPercepcion::SantaFe)},
        {"CORRPERC", &TablaPercepcionesIB(JurisdiccionPercepcion::Corrientes)},
        {"ARCIBA10", &TablaCapital()},
        {"ARCIBANC10", &TablaCapitalNotas()},
        {"DPIPPA22", &TablaSanLuisPadron()},
        {"DPIPDM22", &TablaSanLuisDatos()},
        {"RETPER", &TablaTucumanPadron()},
        {"DATOS", &TablaTucumanDatos()},
        {"ARPCLTES", &TablaCordobaPadron()},
        {"ARPPERC 04", &TablaCordoba(LineaCordoba::Percepcion)},
        {"ARPPERC 02", &TablaCordoba(LineaCordoba::Comprobante)},
        {"ARPPERC 05", &TablaCordoba(LineaCordoba::Nota)},
        {"ARPPERC 06", &TablaCordoba(LineaCordoba::Aplicacion)},
        {"IVARV51", &TablaRetenciones(ClaseRetencion::Iva)},
        {"SIJPSUSS", &TablaRetenciones(ClaseRetencion::Suss)},
        {"GANGPJ70", &TablaRetenciones(ClaseRetencion::Ganancias)},
        {"SICOLRET", &TablaRetenciones(ClaseRetencion::CapitalFederal)},
        {"IBSTR3", &TablaRetenciones(ClaseRetencion::SantaFe)},
        {"IBMenR2", &TablaRetenciones(ClaseRetencion::BuenosAires)},
    };
    for (const auto &[nombre, tabla] : tablas) {
        QString motivo;
        // The layout's name and the motive are both printed, and EXPECT lets the loop go on, so
        // one run lists the faults of several layouts.
        EXPECT_TRUE(RF::TablaValida(*tabla, &motivo)) << nombre << ": " << motivo.toStdString();
    }
}

TEST(PreparacionDeComprobantes, TheIdentityNumberKindAndCodesComeFromTheirRows)
{
    // A case is a change to a fresh invoice and the row PreparoFila should make of it. The
    // initialisers go by position, so a new member has to be added to each case in the same place.
    struct Caso
    {
        const char *nombre;
        std::function<void(Comprobante &)> cambio;
        const char *cuit, *nombreFila, *numero, *clase, *documento, *condicion;
        int factor;
        bool incluido;
    };
    // Cases with an empty change test the plain invoice. The CUIT loses its hyphens and then keeps
    // its last 11 digits: "1-30712345679" becomes 130712345679, twelve digits, and then
    // 30712345679. Customer 9900001 is the occasional one, whose name and CUIT come from the
    // voucher.
    const Caso casos[] = {
        {"registered customer",
         {},
         "30712345679",
         "Ferreteria Sur SA",
         "000100000123",
         "FC",
         "80",
         "01",
         1,
         true},
        {"occasional customer keeps the voucher's identity",
         [](Comprobante &c) { c.numeroCliente = QStringLiteral("9900001"); }, "20111111112",
         "Nombre del comprobante", "000100000123", "FC", "80", "01", 1, true},
        {"a customer without CUIT is zeros", [](Comprobante &c) { c.cuitCliente.clear(); },
         "00000000000", "Ferreteria Sur SA", "000100000123", "FC", "80", "01", 1, true},
        {"a longer CUIT keeps its rightmost 11",
         [](Comprobante &c) { c.cuitCliente = QStringLiteral("1-30712345679"); }, "30712345679",
         "Ferreteria Sur SA", "000100000123", "FC", "80", "01", 1, true},
        {"credit note signs minus", [](Comprobante &c) { c.funcion = kNotaCredito; }, "30712345679",
         "Ferreteria Sur SA", "000100000123", "NC", "80", "01", -1, true},
        {"document kind L and condition 04",
         [](Comprobante &c) {
             // The kind of document is read at position 21 of its row: L gives 86, and a voucher
             // without a row gives 80, as the first case shows. The tax condition is copied from
             // position 16 of its own row.
             c.funcionDocumento = funcion({{21, "L"}});
             c.funcionCondicion = funcion({{16, "04"}});
         },
         "30712345679", "Ferreteria Sur SA", "000100000123", "FC", "86", "04", 1, true},
        {"document kind 4",
         [](Comprobante &c) {
             // Kind 4 gives 00, a value of its own and not the 80 used when the row is absent.
             c.funcionDocumento = funcion({{21, "4"}});
         },
         "30712345679", "Ferreteria Sur SA", "000100000123", "FC", "00", "01", 1, true},
        {"branch 8888", [](Comprobante &c) { c.nroReal = QStringLiteral("888800000001"); },
         "30712345679", "Ferreteria Sur SA", "888800000001", "FC", "80", "01", 1, false},
        {"receipt",
         [](Comprobante &c) {
             // The row has the VAT book mark and a sign, so it is the class RC alone that leaves
             // the receipt out. The factor is still worked out from the sign, -1.
             c.funcion = funcion({{16, "RC"}, {26, "S"}, {60, "-"}});
         },
         "30712345679", "Ferreteria Sur SA", "000100000123", "RC", "80", "01", -1, false},
        {"blank sign",
         [](Comprobante &c) {
             // Without a sign the factor is 1, the same as for a plus, yet the voucher is left
             // out. The factor therefore can't be used to tell whether a voucher counts; Incluido
             // has to be asked.
             c.funcion = funcion({{16, "FC"}, {26, "S"}});
         },
         "30712345679", "Ferreteria Sur SA", "000100000123", "FC", "80", "01", 1, false},
        {"not in the books",
         [](Comprobante &c) {
             // Same class and sign as the plain invoice: the N at position 26 is what excludes it.
             c.funcion = funcion({{16, "FC"}, {26, "N"}, {60, "+"}});
         },
         "30712345679", "Ferreteria Sur SA", "000100000123", "FC", "80", "01", 1, false},
        {"voucher code without a row",
         [](Comprobante &c) {
             // With no row the class and the condition are two blanks and not empty texts, which
             // keeps their width in a fixed record. The document kind stays 80, as its row is
             // another one.
             c.funcion.clear();
             c.funcionCondicion.clear();
         },
         "30712345679", "Ferreteria Sur SA", "000100000123", "  ", "80", "  ", 1, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new invoice for each case, so that one case's change does not reach the next. An empty
        // std::function throws when called, hence the test before it.
        Comprobante c = factura();
        if (caso.cambio)
            caso.cambio(c);
        const Fila f = PreparoFila(c);
        EXPECT_EQ(f.cuit, QLatin1String(caso.cuit));
        EXPECT_EQ(f.nombre, QLatin1String(caso.nombreFila));
        EXPECT_EQ(f.numero, QLatin1String(caso.numero));
        EXPECT_EQ(f.clase, QLatin1String(caso.clase));
        EXPECT_EQ(f.documento, QLatin1String(caso.documento));
        EXPECT_EQ(f.condicion, QLatin1String(caso.condicion));
        EXPECT_EQ(f.factor, caso.factor);
        // The row is compared in full even for vouchers that are left out, since PreparoFila works
        // on any voucher and leaves the decision to Incluido.
        EXPECT_EQ(Incluido(f), caso.incluido);
    }
}

TEST(ArchivoIvaVentas, TheRecordsMatchTheOnesBuiltFromTheLayout)
{
    // A single voucher brings both kinds of record, because the header is written ahead of the
    // first detail.
    const QList<QByteArray> r = detalles({factura()});
    ASSERT_EQ(r.size(), 2) << "a header, then the voucher";
    // Both dates of the period appear as year and month, 2611 twice; the days are not written. The
    // pieces add up to 3 + 4 + 4 + 11 + 30 + 4 + 164 = 220 characters before CR LF.
    const QString cabecera = QStringLiteral("001") + QStringLiteral("2611") +
                             QStringLiteral("2611") + QStringLiteral("30500000007") +
                             pad("Distribuidora Norte", 30) + QStringLiteral("0001") +
                             QString(164, QLatin1Char(' ')) + QStringLiteral("\r\n");
    EXPECT_EQ(QString::fromLatin1(r[0]), cabecera);
    // Amounts have no decimal mark: 18 digits of which the last two are decimals, so 1255.75 is
    // written as 125575. The rate is 210 / 1000 = 21.00 %, as 2100. The perceptions go in one
    // field, 15.50 + 30.25 = 45.75, and the exchange rate has four decimals, so 1 becomes
    // 0000010000.
    const QString detalle =
        QStringLiteral("002") + QStringLiteral("261105") + QStringLiteral("01") +
        QStringLiteral("000100000123") + QStringLiteral("001") + pad("Ferreteria Sur SA", 30) +
        QStringLiteral("80") + QStringLiteral("30712345679") +
        QStringLiteral("000000000000125575") + QStringLiteral("000000000000000000") +
        QStringLiteral("000000000000100000") + QStringLiteral("2100") +
        QStringLiteral("000000000000021000") + QStringLiteral("000000000000000000") +
        QStringLiteral("000000000000000000") + QStringLiteral("000000000000004575") +
        QStringLiteral("01") + QStringLiteral("01") + QStringLiteral("0000010000") +
        QStringLiteral("  ") + QString(5, QLatin1Char(' ')) + QStringLiteral("\r\n");
    EXPECT_EQ(QString::fromLatin1(r[1]), detalle);
    // Reading the record back checks the layout's decimals and types, which the text comparison
    // can't see: a layout with the wrong number of decimals would give the same digits another
    // value.
    const std::vector<RF::Valor> v = campos(TablaDetalleIvaVentas(), r[1]);
    EXPECT_EQ(std::get<QDate>(v[1]), QDate(2026, 11, 5));
    EXPECT_EQ(std::get<double>(v[8]), 1255.75);
    EXPECT_EQ(std::get<qint64>(v[11]), 2100);
    // Called for its own checks of length, line end and readable fields; the values were compared
    // as text above.
    campos(TablaCabeceraIvaVentas(), r[0]);
}

TEST(ArchivoIvaVentas, EachKindOfVoucherWritesItsFields)
{
    // Fields by their place in the detail layout.
    enum {
        // Indexes into the vector campos returns, counted from 0. A field added to the detail
        // layout moves those after it, and this list has to follow.
        Tipo = 2,
        Total = 8,
        Gravado = 10,
        Alicuota = 11,
        Iva = 12,
        NoInscripto = 13,
        Percepciones = 15,
        Moneda = 17,
        Cotizacion = 18,
        Operacion = 20
    };
    struct Caso
    {
        const char *nombre;
        std::function<void(Comprobante &)> cambio;
        const char *tipo;
        double total, gravado;
        qint64 alicuota;
        double iva, noInscripto, percepciones;
        const char *moneda;
        double cotizacion;
        const char *operacion;
    };
    // In order: type, total, taxed amount, rate with two implied decimals, VAT, VAT of the
    // non-registered, perceptions, currency, exchange rate and operation. Changes left empty give
    // the plain invoice of the previous test.
    const Caso casos[] = {
        {"invoice", {}, "01", 1255.75, 1000, 2100, 210, 0, 45.75, "01", 1, " "},
        {"credit note without sign",
         [](Comprobante &c) {
             // The voucher's amounts are negative and the file's are positive: a credit note is
             // told by its type, 03. The rate stays 21.00 %, since -210 / -1000 is positive too.
             c.funcion = kNotaCredito;
             c.importes.total = -1255.75;
             c.importes.gravado = -1000;
             c.importes.iva = -210;
             c.importes.percepcionIB = -15.5;
             c.importes.percepcionIva = -30.25;
         },
         "03", 1255.75, 1000, 2100, 210, 0, 45.75, "01", 1, " "},
        {"annulled writes zeros", [](Comprobante &c) { c.anulado = true; }, "01", 0, 0, 0, 0, 0, 0,
         "01", 0, "E"},
        {"annulled in foreign currency is 02",
         [](Comprobante &c) {
             // An annulled voucher writes zeros for the amounts and the exchange rate, with E as
             // its operation. The foreign currency shows as 02 here, unlike the next case, where a
             // live voucher in the same currency is written as 01.
             c.anulado = true;
             c.monedaOrigen = QStringLiteral("E");
         },
         "01", 0, 0, 0, 0, 0, 0, "02", 0, "E"},
        {"foreign currency with a rate is 01",
         [](Comprobante &c) {
             // The exchange rate is written with its four decimals, 1012.3456. The amounts are
             // those of the plain invoice: they are not multiplied or divided by the rate.
             c.monedaOrigen = QStringLiteral("E");
             c.importes.cotizacion = 1012.3456;
         },
         "01", 1255.75, 1000, 2100, 210, 0, 45.75, "01", 1012.3456, " "},
        {"export letter untaxed is Y",
         [](Comprobante &c) {
             // Letter E changes the type from 01 to 19. With nothing taxed the rate is 0, with no
             // division by the zero base, and the operation is Y. The total still comes from the
             // voucher and is not added up again.
             c.letra = QStringLiteral("E");
             c.importes.gravado = 0;
             c.importes.iva = 0;
             c.importes.noGravado = 1000;
         },
         "19", 1255.75, 0, 0, 0, 0, 45.75, "01", 1, "Y"},
        {"negative VAT of non-registered comes off the VAT",
         [](Comprobante &c) { c.importes.ivaNoInscripto = -10.004; }, "01", 1255.75, 1000, 2000,
         200, 0, 45.75, "01", 1, " "},
        {"a rate of 10.5 %",
         [](Comprobante &c) {
             // The rate comes from the VAT alone: 105 / 1000 = 10.50 %, written 1050. The 52.50 of
             // the non-registered has a field of its own and does not raise the rate. In the case
             // before, a negative one is joined to the VAT: 210 - 10.004 = 199.996, written as
             // 200.00, at 20.00 %.
             c.importes.iva = 105;
             c.importes.ivaNoInscripto = 52.5;
         },
         "01", 1255.75, 1000, 1050, 105, 52.5, 45.75, "01", 1, " "},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = factura();
        if (caso.cambio)
            caso.cambio(c);
        const QList<QByteArray> r = detalles({c});
        ASSERT_EQ(r.size(), 2);
        const std::vector<RF::Valor> v = campos(TablaDetalleIvaVentas(), r[1]);
        EXPECT_EQ(std::get<QString>(v[Tipo]), QLatin1String(caso.tipo));
        // The values read back have passed through text with fixed decimals, so the amounts are
        // compared with a tolerance of a few units in the last place, and the integer rate
        // exactly.
        EXPECT_DOUBLE_EQ(std::get<double>(v[Total]), caso.total);
        EXPECT_DOUBLE_EQ(std::get<double>(v[Gravado]), caso.gravado);
        EXPECT_EQ(std::get<qint64>(v[Alicuota]), caso.alicuota);
        EXPECT_DOUBLE_EQ(std::get<double>(v[Iva]), caso.iva);
        EXPECT_DOUBLE_EQ(std::get<double>(v[NoInscripto]), caso.noInscripto);
        EXPECT_DOUBLE_EQ(std::get<double>(v[Percepciones]), caso.percepciones);
        EXPECT_EQ(std::get<QString>(v[Moneda]), QLatin1String(caso.moneda));
        EXPECT_DOUBLE_EQ(std::get<double>(v[Cotizacion]), caso.cotizacion);
        EXPECT_EQ(std::get<QString>(v[Operacion]), QLatin1String(caso.operacion));
    }
}

TEST(ArchivoIvaVentas, OnlyTheChosenBranchesAreWrittenAndAnEmptyRunWritesNothing)
{
    // Branch 0002 is not in the request, which lists 0001 and 0003. The receipt is of branch 0001,
    // so it is its class that keeps it out.
    Comprobante otra = factura();
    otra.nroReal = QStringLiteral("000200000001");
    Comprobante tercera = factura();
    tercera.nroReal = QStringLiteral("000300000009");
    Comprobante recibo = factura();
    recibo.funcion = funcion({{16, "RC"}, {26, "S"}, {60, "-"}});
    // Neither voucher counts, so not even the header is written. The same rule lets a run without
    // vouchers leave an existing file as it was.
    EXPECT_TRUE(detalles({otra, recibo}).isEmpty()) << "no header without a voucher";
    const QList<QByteArray> r = detalles({otra, tercera, recibo});
    ASSERT_EQ(r.size(), 2);
    // The number follows the record kind, the date and the type: 3 + 6 + 2 = 11 characters.
    EXPECT_EQ(r[1].mid(11, 12), "000300000009");
}

// Runs into a folder of their own, their messages answered and their summary kept.
class Corridas : public testing::Test
{
protected:
    // The folder has to end in a slash, because the file's name is added straight after it.
    SoporteClientes::Pedido enCarpeta() const { return pedido(carpeta.path() + QLatin1Char('/')); }
    // An IVA sales run of its own files.
    Resultado corro(const std::vector<Comprobante> &comprobantes, const Avance &avance = {})
    {
        // A new set of output files for each run, so that consecutive runs are separate, as they
        // would be for the user. The summary is the fixture's and gathers the entries of the runs
        // made in one test.
        ArchivosDeSalida propios(pedido().titulo);
        return GeneroIvaVentas(enCarpeta(), kEmpresa, comprobantes, propios, resumen, avance);
    }
    QString ruta(const char *nombre = "IVAVTA.DAT") const
    {
        return carpeta.filePath(QLatin1String(nombre));
    }

    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    ResumenArchivos resumen;
    ArchivosDeSalida archivos{pedido().titulo};
};

TEST_F(Corridas, RunsAppendTheirGroupsAndACancelledOneLeavesTheFileAsItWas)
{
    Comprobante segunda = factura();
    segunda.nroReal = QStringLiteral("000100000124");
    // The first run makes a new file: a header, two details and a trailer.
    ASSERT_EQ(corro({factura(), segunda}), Resultado::Hecho);
    // The file now has records, and no answer has been prepared for the question about deleting
    // it. The run appends its own group behind the first one.
    ASSERT_EQ(corro({factura()}), Resultado::Hecho);
    const QByteArray dosGrupos = leo(ruta());
    // Four records and then three, 7 * 222 = 1554 bytes. ASSERT stops the test here, as the
    // offsets below mean nothing if the count is wrong.
    ASSERT_EQ(dosGrupos.size(), 7 * 222) << "header, 2 details, trailer; header, detail, trailer";
    // The first group's trailer comes after three records, at offset 666. Its count is 2: the
    // details, without the header or the trailer itself. Filled with blanks it has the same 222
    // bytes as the others, 3 + 4 + 4 + 18 + 191 + 2.
    EXPECT_EQ(QString::fromLatin1(dosGrupos.mid(3 * 222, 222)),
              QStringLiteral("003") + QStringLiteral("2611") + QStringLiteral("2611") +
                  QStringLiteral("000000000000000002") + QString(191, QLatin1Char(' ')) +
                  QStringLiteral("\r\n"));
    // The second group has its own header and its own count of 1. The groups are complete in
    // themselves and the first trailer is not updated.
    EXPECT_TRUE(dosGrupos.mid(4 * 222).startsWith("001"));
    EXPECT_TRUE(dosGrupos.mid(6 * 222).startsWith("003"
                                                  "2611"
                                                  "2611"
                                                  "000000000000000001"));
    // Two entries for the same file name, one per run, each with the records of its own run and
    // not those of the whole file.
    ASSERT_EQ(resumen.Archivos().size(), 2u);
    EXPECT_EQ(resumen.Archivos()[0].nombre, QLatin1String("IVAVTA.DAT"));
    EXPECT_EQ(resumen.Archivos()[0].descripcion, QLatin1String("I.V.A. Ventas"));
    EXPECT_EQ(resumen.Archivos()[0].registros, 2);

    // The progress callback stops the run at its second voucher, after the first has been handled.
    // This is what makes the test useful: some output has already been prepared when the run is
    // given up, and none of it may reach the file.
    EXPECT_EQ(corro({factura(), segunda}, [](int hecho, int) { return hecho < 2; }),
              Resultado::Cancelado);
    EXPECT_EQ(leo(ruta()), dosGrupos);
    EXPECT_EQ(resumen.Archivos().size(), 2u) << "a cancelled run adds no summary entry";

    // An empty list is a run that ends well, not a failure, and the file stays byte for byte the
    // same.
    ASSERT_EQ(corro({}), Resultado::Hecho);
    EXPECT_EQ(leo(ruta()), dosGrupos) << "a run that wrote nothing adds no group";
}

TEST_F(Corridas, AnIvaSalesFileWithRecordsIsAppendedToUnlessTheUserStartsItAnew)
{
    ASSERT_EQ(corro({factura()}), Resultado::Hecho);
    const QByteArray unGrupo = leo(ruta());
    // One header, one detail and one trailer; this group is the unit that the rest of the test
    // compares against.
    ASSERT_EQ(unGrupo.size(), 3 * 222);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "no question before the file exists";

    const QString pregunta =
        QStringLiteral("El Archivo ") + ruta() + QStringLiteral(" ya Existe.\n\nDesea Borrarlo ?.");
    // No keeps the records and the run appends, so the file ends up with the same group twice.
    dialogos.respondo(Dialogos::Respuesta::No);
    ASSERT_EQ(corro({factura()}), Resultado::Hecho);
    EXPECT_EQ(leo(ruta()), unGrupo + unGrupo);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, pregunta);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Abrir Archivo"));
    // The button offered by default is No, so pressing Enter without reading does not lose the
    // earlier runs.
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);

    // With Yes the two groups give way to the new one, and the file is equal to the first run's.
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(corro({factura()}), Resultado::Hecho);
    EXPECT_EQ(leo(ruta()), unGrupo) << "started anew";

    // A file too short to hold a record is started anew without asking.
    dialogos.olvido();
    {
        // The inner block ends before the run starts, so the destructor has closed the file and
        // its two bytes are on disk when the run looks at its size.
        QFile corto(ruta());
        ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
        corto.write("\r\n");
    }
    ASSERT_EQ(corro({factura()}), Resultado::Hecho);
    EXPECT_EQ(leo(ruta()), unGrupo);
    // The earlier messages were forgotten above, so an empty list means this last run showed none:
    // with no record to lose there is nothing to ask.
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(Corridas, AFolderThatIsMissingIsToldUnderAbrirArchivoAndNothingIsWritten)
{
    // Neither of the two folders exists, and the run is expected to refuse rather than create
    // them.
    SoporteClientes::Pedido p = pedido(carpeta.filePath(QStringLiteral("no/existe/")));
    ArchivosDeSalida propios(p.titulo);
    EXPECT_EQ(GeneroPercepcionesIva(p, {factura()}, propios, resumen, {}), Resultado::Fallido);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // The message gives the whole path of the first of the run's two files, its 11 being the month
    // of the request. One message is shown even though two files would have been opened.
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Error Nº: 76\n\nNo se ha encontrado la ruta de acceso\n\nArchivo: ") +
                  carpeta.filePath(QStringLiteral("no/existe/RG4111V5.DAT")));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Abrir Archivo"));
    EXPECT_TRUE(resumen.Archivos().empty());
    // The listing includes folders as well as files, so it also proves that the missing path was
    // not created.
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(Corridas, AnAmountWiderThanItsFieldRefusesTheRunNamingTheVoucher)
{
    Comprobante enorme = factura();
    enorme.nroReal = QStringLiteral("000100000777");
    // The total field has 18 digits, two of them decimals, which leaves 16 for the whole part.
    // 1e17 needs 18, so it can't be written.
    enorme.importes.total = 1e17;
    // A good voucher goes first on purpose: one refusal drops the whole run, including what had
    // already been accepted, so no file is left with part of the period.
    EXPECT_EQ(corro({factura(), enorme}), Resultado::Fallido);
    EXPECT_FALSE(QFile::exists(ruta()));
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The message names code, letter, number and date so that the user can find the voucher. Only
    // its start is compared, as the reason follows.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(
        QStringLiteral("El comprobante FA A 000100000777 del 05/11/2026 no puede grabarse: ")))
        << dialogos.textos()[0].toStdString();
    EXPECT_TRUE(resumen.Archivos().empty());
}

TEST(ArchivoAuditoria, TheRecordMatchesTheOneBuiltFromTheLayout)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(Comprobante &)> cambio;
        QString registro;
    };
    // The tail shared by the cases: both dates of the period with their days, six zeros and the
    // company's CUIT. With it a record adds up to 178 characters plus CR LF, the 180 that the
    // run's test counts.
    const QString cola = QStringLiteral("261101") + QStringLiteral("261130") +
                         QStringLiteral("000000") + QStringLiteral("30500000007") +
                         QStringLiteral("\r\n");
    // Amounts have 12 digits here with two implied decimals. The untaxed 12.50 of the first case
    // shows as 1250 while the total stays at 1255.75, so the total is the voucher's own and not a
    // sum. Of the perceptions only that of VAT is written, 30.25.
    const Caso casos[] = {
        {"invoice", [](Comprobante &c) { c.importes.noGravado = 12.5; },
         QStringLiteral("261105") + QStringLiteral("FA") + QStringLiteral("000100000123") +
             pad("Ferreteria Sur SA", 30) + QStringLiteral("30712345679") +
             QStringLiteral("000000125575") + QStringLiteral("000000001250") +
             QStringLiteral("000000100000") + QStringLiteral("0000") +
             QStringLiteral("000000021000") + QStringLiteral("000000000000") +
             QStringLiteral("000000000000") + QStringLiteral("000000003025") + cola},
        {"exempt customer's credit note",
         [](Comprobante &c) {
             // The type is one letter for the class and then the voucher's letter: C and B. With
             // condition 04 the untaxed 500 moves from the untaxed field to another one further
             // on, and the amounts lose their minus sign.
             c.funcion = kNotaCredito;
             c.letra = QStringLiteral("B");
             c.funcionCondicion = funcion({{16, "04"}});
             c.importes.total = -500;
             c.importes.gravado = 0;
             c.importes.iva = 0;
             c.importes.noGravado = -500;
             c.importes.percepcionIva = 0;
         },
         QStringLiteral("261105") + QStringLiteral("CB") + QStringLiteral("000100000123") +
             pad("Ferreteria Sur SA", 30) + QStringLiteral("30712345679") +
             QStringLiteral("000000050000") + QStringLiteral("000000000000") +
             QStringLiteral("000000000000") + QStringLiteral("0000") +
             QStringLiteral("000000000000") + QStringLiteral("000000000000") +
             QStringLiteral("000000050000") + QStringLiteral("000000000000") + cola},
        {"annulled debit note",
         [](Comprobante &c) {
             // D for a debit note, then its letter A. Annulling it sets the amounts to zero but
             // keeps the number, the name and the CUIT, so the numbering has no hole in the file.
             c.funcion = funcion({{16, "ND"}, {26, "S"}, {60, "+"}});
             c.anulado = true;
         },
         QStringLiteral("261105") + QStringLiteral("DA") + QStringLiteral("000100000123") +
             pad("Ferreteria Sur SA", 30) + QStringLiteral("30712345679") +
             QString(12, QLatin1Char('0')) + QString(12, QLatin1Char('0')) +
             QString(12, QLatin1Char('0')) + QStringLiteral("0000") +
             QString(12, QLatin1Char('0')) + QString(12, QLatin1Char('0')) +
             QString(12, QLatin1Char('0')) + QString(12, QLatin1Char('0')) + cola},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = factura();
        // Called without a test because the cases here all bring a change; one with an empty
        // change would throw.
        caso.cambio(c);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const SoporteClientes::Pedido p = pedido();
        Auditoria escritor(buffer, p, kEmpresa);
        // The motive is optional: a null pointer is accepted where the record is expected to be
        // written.
        ASSERT_TRUE(escritor.Escribo(c, PreparoFila(c), nullptr));
        EXPECT_EQ(QString::fromLatin1(bytes), caso.registro);
        campos(TablaAuditoria(), bytes);
    }
}

TEST_F(Corridas, TheAuditRunWritesTheDescriptionWithTheRequestsTime)
{
    // Branch 8888 is left out by the general rule in Incluido. Branch 0002 is missing from the
    // request's list and still expected, since this file does not go by the chosen branches.
    Comprobante sucursal8888 = factura();
    sucursal8888.nroReal = QStringLiteral("888800000001");
    Comprobante otra = factura();
    otra.nroReal = QStringLiteral("000200000001");
    ASSERT_EQ(GeneroAuditoria(enCarpeta(), kEmpresa, {factura(), sucursal8888, otra}, archivos,
                              resumen, {}),
              Resultado::Hecho);
    EXPECT_EQ(leo(ruta("IVAVTA.340")).size(), 2 * 180) << "every branch but 8888";
    // Splitting on the line feed leaves the CR at the end of each piece and an empty piece after
    // the last line, so 35 lines give 36 entries.
    const QList<QByteArray> lineas = leo(ruta("IVAVTA.TXT")).split('\n');
    ASSERT_EQ(lineas.size(), 36) << "35 lines, each ending in CR LF";
    // The time is the one in the request and not the clock's, which makes the text repeatable. The
    // count on the next line is that of the records written in IVAVTA.340, 2 of the 3 vouchers.
    EXPECT_EQ(lineas[3], "Fecha y Hora de creacion       : 02/12/2026 09:07\r");
    EXPECT_EQ(lineas[4], "Cantidad de registros generados: 2\r");
    EXPECT_EQ(lineas[7], "                  FA Factura A\r");
    EXPECT_EQ(lineas[19], "                  CZ Nota de Credito Z (Zona Franca)\r");
    EXPECT_EQ(lineas[24], "                  DZ Nota de Debito Z (Zona Franca)\r");
    EXPECT_EQ(lineas[34], QByteArray(68, '=') + '\r');
    ASSERT_EQ(resumen.Archivos().size(), 2u);
    EXPECT_EQ(resumen.Archivos()[0].descripcion,
              QLatin1String("AFIP Auditoria Fiscal de Sistemas"));
    EXPECT_EQ(resumen.Archivos()[0].registros, 2);
    EXPECT_EQ(resumen.Archivos()[1].nombre, QLatin1String("IVAVTA.TXT"));
    EXPECT_EQ(resumen.Archivos()[1].descripcion,
              QLatin1String("Especificaciones del archivo IVAVTA.340"));
    // For the text file the summary counts lines, 35, and not vouchers.
    EXPECT_EQ(resumen.Archivos()[1].registros, 35);
}

TEST_F(Corridas, ACancelledAuditRunLeavesNeitherFile)
{
    // The callback refuses at its first call. The description depends on the final count, and both
    // files have to be absent afterwards, so that no description is left of a file that was not
    // made.
    EXPECT_EQ(GeneroAuditoria(enCarpeta(), kEmpresa, {factura()}, archivos, resumen,
                              [](int, int) { return false; }),
              Resultado::Cancelado);
    EXPECT_FALSE(QFile::exists(ruta("IVAVTA.340")));
    EXPECT_FALSE(QFile::exists(ruta("IVAVTA.TXT")));
    EXPECT_TRUE(resumen.Archivos().empty());
}

// The perceptions and subjects records of one voucher.
std::pair<QByteArray, QByteArray> percepcion(const Comprobante &c)
{
    // The writer fills two outputs for each voucher: the perception itself and the subject it was
    // made to. The regime 493 is what the user would type; some vouchers replace it.
    QByteArray v5, dc;
    QBuffer percepciones(&v5), sujetos(&dc);
    percepciones.open(QIODevice::WriteOnly);
    sujetos.open(QIODevice::WriteOnly);
    SoporteClientes::Pedido p = pedido();
    p.regimen = QStringLiteral("493");
    PercepcionesIva escritor(percepciones, sujetos, p);
    QString motivo;
    EXPECT_TRUE(escritor.Escribo(c, PreparoFila(c), &motivo)) << motivo.toStdString();
    return {v5, dc};
}

Comprobante conDomicilio(Comprobante c)
{
    // These texts are longer than their fields so that the cuts show: the address keeps its first
    // 20 characters, "Av. Libertador 1234 ", and the postal code its first five, B1640.
    c.direccion = QStringLiteral("Av. Libertador 1234 piso 5");
    c.localidad = QStringLiteral("Martinez");
    c.codPostal = QStringLiteral("B1640ABC");
    c.provinciaAfip = QStringLiteral("01");
    return c;
}

TEST(ArchivoPercepcionesIva, TheRecordsMatchTheOnesBuiltFromTheLayout)
{
    const auto [v5, dc] = percepcion(conDomicilio(factura()));
    // In this file the amounts carry a decimal point and zeros to the left, and the dates are day,
    // month and year. The number is written to the left in 16 characters. The two CUIT fields
    // differ: 20 wide here, with blanks behind, and 11 in the subjects file.
    EXPECT_EQ(QString::fromLatin1(v5),
              QStringLiteral("01") + QStringLiteral("05/11/2026") + pad("000100000123", 16) +
                  QStringLiteral("0000000001255.75") + QStringLiteral("767") +
                  QStringLiteral("493") + QStringLiteral("2") + QStringLiteral("00000001000.00") +
                  QStringLiteral("05/11/2026") + QStringLiteral("000") +
                  QStringLiteral("00000000030.25") + QStringLiteral("000000") +
                  QStringLiteral("  /  /    ") + QStringLiteral("80") + pad("30712345679", 20) +
                  QString(14 + 30, QLatin1Char(' ')) + QStringLiteral("0") +
                  QString(22, QLatin1Char(' ')) + QStringLiteral("\r\n"));
    EXPECT_EQ(QString::fromLatin1(dc),
              QStringLiteral("30712345679") + pad("Ferreteria Sur SA", 20) +
                  pad("Av. Libertador 1234 ", 20) + pad("Martinez", 20) + QStringLiteral("01") +
                  pad("B1640", 8) + QStringLiteral("80") + QStringLiteral("\r\n"));
    // The records are also read back by their layouts, which checks the lengths: 199 bytes for a
    // perception and 85 for a subject, line ends included.
    campos(TablaPercepcionesIva(), v5);
    campos(TablaSujetosIva(), dc);
}

TEST(ArchivoPercepcionesIva, EachKindOfVoucherWritesItsTypeRegimeAndBase)
{
    // Indexes into the perception record as read back, counted from 0.
    enum { Tipo = 0, Total = 3, Regimen = 5, Base = 7, Percepcion = 10, Cuit = 14 };
    struct Caso
    {
        const char *nombre;
        std::function<void(Comprobante &)> cambio;
        const char *tipo;
        qint64 regimen;
        double base, percepcion;
        const char *cuit;
    };
    const Caso casos[] = {
        {"invoice", {}, "01", 493, 1000, 30.25, "30712345679"},
        {"credit note: the base is its perception",
         [](Comprobante &c) {
             // The base is not the taxed 1000 but the perception itself, and both keep their minus
             // sign, unlike the IVA sales file, which writes a credit note's amounts as positive.
             c.funcion = kNotaCredito;
             c.importes.percepcionIva = -30.25;
         },
         "03", 493, -30.25, -30.25, "30712345679"},
        {"debit note",
         [](Comprobante &c) {
             c.funcion = funcion({{16, "ND"}, {26, "S"}, {60, "+"}});
         },
         "04", 493, 1000, 30.25, "30712345679"},
        {"condition 07 is regime 270",
         [](Comprobante &c) {
             // Condition 07 in the customer's row overrides the typed regime: 493 is replaced by
             // 270, and the rest of the record stays the same.
             c.funcionCondicion = funcion({{16, "07"}});
         },
         "01", 270, 1000, 30.25, "30712345679"},
        {"occasional customer's own CUIT",
         [](Comprobante &c) { c.numeroCliente = QStringLiteral("9900001"); }, "01", 493, 1000,
         30.25, "20111111112"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = conDomicilio(factura());
        if (caso.cambio)
            caso.cambio(c);
        const auto [v5, dc] = percepcion(c);
        const std::vector<RF::Valor> v = campos(TablaPercepcionesIva(), v5);
        EXPECT_EQ(std::get<QString>(v[Tipo]), QLatin1String(caso.tipo));
        // None of the cases touches the total, so it is compared against one value for them all.
        EXPECT_DOUBLE_EQ(std::get<double>(v[Total]), 1255.75);
        EXPECT_EQ(std::get<qint64>(v[Regimen]), caso.regimen);
        EXPECT_DOUBLE_EQ(std::get<double>(v[Base]), caso.base);
        EXPECT_DOUBLE_EQ(std::get<double>(v[Percepcion]), caso.percepcion);
        // The CUIT field is 20 wide and comes back with its blanks, so it is trimmed before
        // comparing.
        EXPECT_EQ(std::get<QString>(v[Cuit]).trimmed(), QLatin1String(caso.cuit));
        const std::vector<RF::Valor> s = campos(TablaSujetosIva(), dc);
        EXPECT_EQ(std::get<QString>(s[0]), QLatin1String(caso.cuit));
        // For the occasional customer the two sources are mixed: the CUIT is the voucher's and the
        // name the customer record's. PreparoFila's name, which would be the voucher's, is not
        // what this file writes.
        EXPECT_EQ(std::get<QString>(s[1]).trimmed(), QLatin1String("Ferreteria Sur SA"))
            << "the subject's name is the master's";
    }
}

TEST_F(Corridas, ThePerceptionFilesTakeTheFromDatesMonthAndSkipWhatTheRuleLeavesOut)
{
    SoporteClientes::Pedido p = enCarpeta();
    // The period crosses three months, so the 03 in the file names can come only from the first
    // date. The vouchers are of November and are written all the same: choosing by date is the
    // work of the selection, not of the writer.
    p.desde = QDate(2026, 3, 15);
    p.hasta = QDate(2026, 5, 31);
    p.regimen = QStringLiteral("493");
    Comprobante sucursal8888 = factura();
    sucursal8888.nroReal = QStringLiteral("888800000001");
    ASSERT_EQ(GeneroPercepcionesIva(p, {factura(), sucursal8888, factura()}, archivos, resumen, {}),
              Resultado::Hecho);
    EXPECT_EQ(leo(ruta("RG4103V5.DAT")).size(), 2 * 199);
    // Subjects are not grouped: two vouchers of one customer give two equal lines, one to match
    // each perception.
    EXPECT_EQ(leo(ruta("RG4103DC.DAT")).size(), 2 * 85)
        << "a customer with two vouchers is repeated";
    ASSERT_EQ(resumen.Archivos().size(), 2u);
    EXPECT_EQ(resumen.Archivos()[0].nombre, QLatin1String("RG4103V5.DAT"));
    EXPECT_EQ(resumen.Archivos()[0].descripcion,
              QStringLiteral("Percepciónes de IVA (SI.CO.RE. V7.1 R3)"));
    EXPECT_EQ(resumen.Archivos()[1].descripcion,
              QStringLiteral("Sujetos Percibidos (SI.CO.RE. V7.1 R3)"));
    EXPECT_EQ(resumen.Archivos()[1].registros, 2);
}

// An invoice with a Corrientes perception of 30 at 1.5 %.
Comprobante conPercepcion(Comprobante c = factura())
{
    // At 1.5 % a perception of 30 answers to a base of 30 / 0.015 = 2000, twice the taxed amount
    // of the invoice. The difference is useful: a record with 2000 took its base from the
    // perception, and one with 1000 from the voucher.
    c.percepcion.importe = 30;
    c.percepcion.alicuota = 1.5;
    c.percepcion.situacion = QStringLiteral("1");
    return c;
}

TEST(PreparacionDeComprobantes, TheGrossIncomeNumberAndRateHaveTheirFallbacks)
{
    struct Caso
    {
        const char *nombre, *instalacion;
        std::function<void(Comprobante &)> cambio;
        const char *ingresosBrutos;
        double alicuota;
    };
    // The number is looked for first in the voucher and then in the customer's record, and both
    // blanks and a lone 0 count as none. The two numbers differ, so that the source can be told.
    const Caso casos[] = {
        {"the voucher's number", "", {}, "901-111111-1", 1.5},
        {"a blank one takes the customer's", "",
         [](Comprobante &c) { c.ingresosBrutos = QStringLiteral("  "); }, "901-222222-2", 1.5},
        {"a 0 takes the customer's", "",
         [](Comprobante &c) { c.ingresosBrutos = QStringLiteral("0"); }, "901-222222-2", 1.5},
        {"an occasional customer keeps the voucher's", "",
         [](Comprobante &c) {
             // An occasional customer's record stands for many people, so its number is not
             // borrowed: an empty one in the voucher stays empty.
             c.ingresosBrutos.clear();
             c.numeroCliente = QStringLiteral("9900001");
         },
         "", 1.5},
        {"rate 0 stays 0", "", [](Comprobante &c) { c.percepcion.alicuota = 0; }, "901-111111-1",
         0},
        {"rate 0 from perception over base", "XEDU",
         [](Comprobante &c) {
             // In this installation a rate of 0 is worked out again from the amounts: 30 / (1000 +
             // 200) = 2.5 %. The case before it has no installation code and keeps the 0.
             c.percepcion.alicuota = 0;
             c.importes.noGravado = 200;
         },
         "901-111111-1", 2.5},
        {"without a base it stays 0", "DAPH",
         [](Comprobante &c) {
             // With neither taxed nor untaxed amount there is nothing to divide by, and the rate
             // stays 0 even in an installation that works it out.
             c.percepcion.alicuota = 0;
             c.importes.gravado = 0;
         },
         "901-111111-1", 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The installation code is a global that PreparoFila reads, so it has to be set before the
        // call, also when the case has none, or the previous case's would remain.
        DatosGenerales.NMOD = QLatin1String(caso.instalacion);
        Comprobante c = conPercepcion();
        c.ingresosBrutos = QStringLiteral("901-111111-1");
        c.ingresosBrutosCliente = QStringLiteral("901-222222-2");
        if (caso.cambio)
            caso.cambio(c);
        const Fila f = PreparoFila(c);
        EXPECT_EQ(f.ingresosBrutos, QLatin1String(caso.ingresosBrutos));
        EXPECT_DOUBLE_EQ(f.alicuota, caso.alicuota);
    }
    // Put back to empty for the tests that follow, which run in the same process. The loop uses
    // EXPECT and no ASSERT, so a failed comparison still gets here.
    DatosGenerales.NMOD.clear();
}

TEST(ArchivoCorrientes, TheRecordMatchesTheOneBuiltFromTheLayout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const SoporteClientes::Pedido p = pedido();
    PercepcionesIB escritor(buffer, JurisdiccionPercepcion::Corrientes, p, kEmpresa);
    const Comprobante c = conPercepcion();
    ASSERT_TRUE(escritor.Escribo(c, PreparoFila(c), nullptr));
    // The base is 30 / 1.5 % = 2000,00 and amounts use a decimal comma. The voucher's number is
    // written twice in different lengths: its last ten digits, 0100000123, and later its last
    // eight, 00000123. The S that closes the record goes with situation 1.
    EXPECT_EQ(QString::fromLatin1(bytes),
              QStringLiteral("30500000007") + QStringLiteral("00") + QStringLiteral("202611") +
                  QStringLiteral("30712345679") + QStringLiteral("00") +
                  QStringLiteral("0100000123") + QStringLiteral("05/11/2026") +
                  QStringLiteral("2026") + QStringLiteral("00") + QStringLiteral("00000123") +
                  QStringLiteral("000002000,00") + QStringLiteral("01,50") +
                  QStringLiteral("000000030,00") + QStringLiteral("0") + QStringLiteral("S") +
                  QStringLiteral("\r\n"));
    campos(TablaPercepcionesIB(JurisdiccionPercepcion::Corrientes), bytes);
}

// The record of one voucher in a jurisdiction's file, regime "014" and concept "1".
QByteArray registroIB(JurisdiccionPercepcion jurisdiccion, const Comprobante &c)
{
    // Chaco and Santa Fe share this helper because their writer is the same class with another
    // jurisdiction. The regime and concept are the values typed for the run and are seen unchanged
    // in the records: 014 in Santa Fe and 1 in Chaco.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SoporteClientes::Pedido p = pedido();
    p.regimen = QStringLiteral("014");
    p.concepto = QStringLiteral("1");
    PercepcionesIB escritor(buffer, jurisdiccion, p, kEmpresa);
    QString motivo;
    EXPECT_TRUE(escritor.Escribo(c, PreparoFila(c), &motivo)) << motivo.toStdString();
    return bytes;
}

TEST(ArchivosPercepcionesIB, ChacoAndSantaFeRecordsMatchTheOnesBuiltFromTheLayout)
{
    struct Caso
    {
        const char *nombre;
        JurisdiccionPercepcion jurisdiccion;
        std::function<void(Comprobante &)> cambio;
        QString registro;
    };
    // The part common to both Chaco records: the name, the date split into day, month and year,
    // and the perception of 30.00 without a decimal mark.
    const QString chacoCola = pad("Ferreteria Sur SA", 30) + QStringLiteral("05") +
                              QStringLiteral("11") + QStringLiteral("2026") +
                              QStringLiteral("00000003000");
    // The parameters are the fields that depend on the voucher; the rest is the same in the three
    // Santa Fe cases. The base is again 2000,00, from the perception over its rate, next to the
    // voucher's total of 1255,75.
    const auto santaFe = [](const char *tipo, const char *documento, const char *situacion,
                            const char *condicion, const char *iva) -> QString {
        return QStringLiteral("2") + QStringLiteral("05/11/2026") + QStringLiteral("014") +
               QLatin1String(tipo) + QStringLiteral("A") + QStringLiteral("000100000123") +
               QStringLiteral("    ") + QStringLiteral("05/11/2026") +
               QStringLiteral("000001255,75") + QLatin1String(documento) +
               QStringLiteral("30712345679") + QLatin1String(situacion) +
               QStringLiteral("9011234567") + QLatin1String(condicion) + QStringLiteral("00") +
               QStringLiteral("000000000,00") + QLatin1String(iva) +
               QStringLiteral("000002000,00") + QStringLiteral("01,50") +
               QStringLiteral("000000030,00") + QStringLiteral("000000000,00") +
               QStringLiteral("000000030,00") + QStringLiteral("009");
    };
    const Caso casos[] = {
        {"Chaco invoice A",
         JurisdiccionPercepcion::Chaco,
         {},
         QStringLiteral("30500000007") + QStringLiteral("1") + QStringLiteral("000100000123") +
             QStringLiteral("30712345679") + QStringLiteral(" ") + QString(8, QLatin1Char(' ')) +
             chacoCola + QStringLiteral("1") + QStringLiteral("00000200000") +
             QStringLiteral("0150")},
        {"Chaco credit note B of a DNI holder in situation 2", JurisdiccionPercepcion::Chaco,
         [](Comprobante &c) {
             // For a DNI holder the CUIT field is left blank and the document goes in its own
             // eight characters, taken as the last eight digits of the customer's CUIT:
             // 30712345679 gives 12345679. Class and letter together make the type: 1 for invoice
             // A and 6 for this credit note B.
             c.funcion = kNotaCredito;
             c.letra = QStringLiteral("B");
             c.funcionDocumento = funcion({{21, "2"}});
             c.percepcion.situacion = QStringLiteral("2");
         },
         QStringLiteral("30500000007") + QStringLiteral("6") + QStringLiteral("000100000123") +
             QString(11, QLatin1Char(' ')) + QStringLiteral("1") + QStringLiteral("12345679") +
             chacoCola + QStringLiteral("2") + QStringLiteral("00000200000") +
             QStringLiteral("0150")},
        {"Santa Fe invoice of a registered customer",
         JurisdiccionPercepcion::SantaFe,
         {},
         santaFe("01", "3", "1", "1", "000000210,00")},
        {"Santa Fe debit note of an exempt customer in situation 5",
         JurisdiccionPercepcion::SantaFe,
         [](Comprobante &c) {
             // Four codes change at once: the type to 02, the document to 2, situation 5 to 2 and
             // condition 04 to 3. For an exempt customer the VAT is written as 0 even though the
             // voucher has 210.
             c.funcion = funcion({{16, "ND"}, {26, "S"}, {60, "+"}});
             c.funcionCondicion = funcion({{16, "04"}});
             c.funcionDocumento = funcion({{21, "L"}});
             c.percepcion.situacion = QStringLiteral("5");
         },
         santaFe("02", "2", "2", "3", "000000000,00")},
        {"Santa Fe credit note in situation 3", JurisdiccionPercepcion::SantaFe,
         [](Comprobante &c) {
             // A credit note is type 09, and situation 3 is copied as it is. The amounts stay
             // without a sign.
             c.funcion = kNotaCredito;
             c.percepcion.situacion = QStringLiteral("3");
         },
         santaFe("09", "3", "3", "1", "000000210,00")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = conPercepcion();
        // A number of ten digits once the hyphens are gone, 9011234567, which fills its field
        // exactly.
        c.ingresosBrutosCliente = QStringLiteral("901-123456-7");
        if (caso.cambio)
            caso.cambio(c);
        const QByteArray registro = registroIB(caso.jurisdiccion, c);
        EXPECT_EQ(QString::fromLatin1(registro), caso.registro + QStringLiteral("\r\n"));
        campos(TablaPercepcionesIB(caso.jurisdiccion), registro);
    }
}

// A Capital Federal voucher of a customer whose gross-income number is 901-123456-7.
Comprobante deCapital()
{
    // The full ten-digit number puts the customer in situation 1 without further changes; the
    // cases that need a short or missing one replace it.
    Comprobante c = conPercepcion();
    c.ingresosBrutosCliente = QStringLiteral("901-123456-7");
    return c;
}

TEST(ArchivoCapital, TheRecordMatchesTheOneBuiltFromTheLayout)
{
    QByteArray bytes, notas;
    // Two outputs, one for perceptions and one for credit notes. An invoice writes to the first
    // and leaves the second empty, which is checked at the end.
    QBuffer buffer(&bytes), bufferNotas(&notas);
    buffer.open(QIODevice::WriteOnly);
    bufferNotas.open(QIODevice::WriteOnly);
    SoporteClientes::Pedido p = pedido();
    p.regimen = QStringLiteral("014");
    PercepcionesCapital escritor(buffer, bufferNotas, p);
    const Comprobante c = deCapital();
    ASSERT_TRUE(escritor.Escribo(c, PreparoFila(c), nullptr));
    // Here the base is the taxed 1000 and not the 2000 that the rate would give. The field before
    // the VAT holds the rest of the total: 1255.75 - 1000 - 210 - 30 = 15.75. The perception
    // closes the record twice.
    EXPECT_EQ(QString::fromLatin1(bytes),
              QStringLiteral("2") + QStringLiteral("014") + QStringLiteral("05/11/2026") +
                  QStringLiteral("01") + QStringLiteral("A") + pad("000100000123", 15) +
                  QStringLiteral("05/11/2026") + QStringLiteral("000001255.75") +
                  QString(16, QLatin1Char(' ')) + QStringLiteral("2") +
                  QStringLiteral("30712345679") + QStringLiteral("1") +
                  QStringLiteral("9011234567") + QStringLiteral("1") +
                  pad("Ferreteria Sur SA", 30) + QStringLiteral("0000015.75") +
                  QStringLiteral("0000210.00") + QStringLiteral("000001000.00") +
                  QStringLiteral("01.50") + QStringLiteral("000000030.00") +
                  QStringLiteral("000000030.00") + QStringLiteral("\r\n"));
    campos(TablaCapital(), bytes);
    EXPECT_TRUE(notas.isEmpty());
}

TEST(ArchivoCapital, TheRegimeConditionAndSituationFollowTheVoucher)
{
    // Indexes into the record read back, counted from 0; the regime and the gross-income number
    // are read as integers, so leading zeros are gone.
    enum {
        Regimen = 1,
        Total = 7,
        Situacion = 11,
        Ingresos = 12,
        Condicion = 13,
        Otros = 15,
        Iva = 16
    };
    struct Caso
    {
        const char *nombre;
        std::function<void(Comprobante &)> cambio;
        qint64 regimen;
        double total;
        const char *situacion;
        qint64 ingresos;
        const char *condicion;
        double otros, iva;
    };
    // Rate 3.00 replaces the typed regime 014 by 016, and 2.80 does not, so it is that one value
    // and not a range next to it. A customer without a number is in situation 4 whatever the
    // voucher says, and the number is written as 0.
    const Caso casos[] = {
        {"rate 3.00 is regime 016", [](Comprobante &c) { c.percepcion.alicuota = 3; }, 16, 1255.75,
         "1", 9011234567, "1", 15.75, 210},
        {"rate 2.80 keeps the typed one", [](Comprobante &c) { c.percepcion.alicuota = 2.8; }, 14,
         1255.75, "1", 9011234567, "1", 15.75, 210},
        {"an exempt customer: net and untaxed, the rest 0",
         [](Comprobante &c) {
             // For condition 04 the total is rebuilt as 1000 + 100 = 1100, leaving out VAT and
             // perceptions, so both the remainder and the VAT have to be 0 for the record to add
             // up.
             c.funcionCondicion = funcion({{16, "04"}});
             c.importes.noGravado = 100;
         },
         14, 1100, "1", 9011234567, "3", 0, 0},
        {"situation 2 spreads the number",
         [](Comprobante &c) {
             // A short number keeps its first three digits in front, and the rest goes to the
             // right of the seven that follow: 901-1234 becomes 901 and 0001234, that is
             // 9010001234. Filling the whole with zeros on the left would give another number.
             c.percepcion.situacion = QStringLiteral("2");
             c.ingresosBrutosCliente = QStringLiteral("901-1234");
         },
         14, 1255.75, "2", 9010001234, "1", 15.75, 210},
        {"another situation has no number",
         [](Comprobante &c) { c.percepcion.situacion = QStringLiteral("5"); }, 14, 1255.75, "4", 0,
         "1", 15.75, 210},
        {"no number is situation 4", [](Comprobante &c) { c.ingresosBrutosCliente.clear(); }, 14,
         1255.75, "4", 0, "1", 15.75, 210},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = deCapital();
        caso.cambio(c);
        QByteArray bytes, notas;
        QBuffer buffer(&bytes), bufferNotas(&notas);
        buffer.open(QIODevice::WriteOnly);
        bufferNotas.open(QIODevice::WriteOnly);
        SoporteClientes::Pedido p = pedido();
        p.regimen = QStringLiteral("014");
        PercepcionesCapital escritor(buffer, bufferNotas, p);
        ASSERT_TRUE(escritor.Escribo(c, PreparoFila(c), nullptr));
        const std::vector<RF::Valor> v = campos(TablaCapital(), bytes);
        EXPECT_EQ(std::get<qint64>(v[Regimen]), caso.regimen);
        EXPECT_DOUBLE_EQ(std::get<double>(v[Total]), caso.total);
        EXPECT_EQ(std::get<QString>(v[Situacion]), QLatin1String(caso.situacion));
        EXPECT_EQ(std::get<qint64>(v[Ingresos]), caso.ingresos);
        EXPECT_EQ(std::get<QString>(v[Condicion]), QLatin1String(caso.condicion));
        EXPECT_DOUBLE_EQ(std::get<double>(v[Otros]), caso.otros);
        EXPECT_DOUBLE_EQ(std::get<double>(v[Iva]), caso.iva);
    }
}

TEST_F(Corridas, CapitalWritesTheNotesWhoseVoucherIsOfThePeriod)
{
    // Builds a credit note with its own number and the voucher it was applied to, if there is one.
    // The number tells which of the notes reached the file.
    const auto nota = [](const char *numero, std::optional<Aplicado> aplicado) {
        Comprobante c = deCapital();
        c.funcion = kNotaCredito;
        c.nroReal = QLatin1String(numero);
        c.aplicado = std::move(aplicado);
        return c;
    };
    // Number, letter, date and coded row of the applied voucher. The perception is left empty, as
    // this file does not need it.
    const Aplicado delPeriodo{QStringLiteral("000100000099"), QStringLiteral("A"),
                              QDate(2026, 11, 2), kFactura, std::nullopt};
    // One day before the period starts, to test its edge; in the rest it equals the accepted one.
    Aplicado anterior = delPeriodo;
    anterior.emision = QDate(2026, 10, 31);
    // Within the period but applied to a receipt, whose class is not of the book: the applied
    // voucher is held to the same kind of rule as the vouchers themselves.
    Aplicado recibo = delPeriodo;
    recibo.funcion = funcion({{16, "RC"}, {26, "S"}, {60, "-"}});
    SoporteClientes::Pedido p = enCarpeta();
    p.regimen = QStringLiteral("014");
    ASSERT_EQ(GeneroPercepcionesCapital(
                  p,
                  {deCapital(), nota("000100000301", delPeriodo), nota("000100000302", anterior),
                   nota("000100000303", std::nullopt), nota("000100000304", recibo)},
                  archivos, resumen, {}),
              Resultado::Hecho);
    // One record: the four credit notes do not enter the perceptions file, not even the one that
    // is written as a note.
    EXPECT_EQ(leo(ruta("ARCIBA10.TXT")).size(), 187);
    // Of the four notes only 301 passes. The line has the note's own number, date and taxed
    // amount, this one without a sign, and then the type, letter and number of the invoice it was
    // applied to.
    EXPECT_EQ(QString::fromLatin1(leo(ruta("ARCIBANC10.TXT"))),
              QStringLiteral("2") + QStringLiteral("000100000301") + QStringLiteral("05/11/2026") +
                  QStringLiteral("000001000.00") + QString(16, QLatin1Char(' ')) +
                  QStringLiteral("01") + QStringLiteral("A") + pad("000100000099", 15) +
                  QStringLiteral("\r\n"));
    ASSERT_EQ(resumen.Archivos().size(), 2u);
    EXPECT_EQ(resumen.Archivos()[0].descripcion,
              QStringLiteral("Percepción Ingresos Brutos Capital (A.R.Ci.B.A. V1.0 R0)"));
    EXPECT_EQ(resumen.Archivos()[1].descripcion,
              QStringLiteral(
                  "Notas de Crédito Percepción Ingresos Brutos Capital (A.R.Ci.B.A. V1.0 R0)"));
    EXPECT_EQ(resumen.Archivos()[1].registros, 1);
}

Percibido percibido()
{
    // A line of the register of perceived customers, as read for Tucumán and San Luis. It is kept
    // apart from the vouchers because these files list a customer once, with the perceptions in a
    // second file.
    Percibido p;
    p.cuit = QStringLiteral("30-71234567-9");
    p.ingresosBrutos = QStringLiteral("901-1234");
    p.razonSocial = QStringLiteral("Ferreteria Sur SA");
    p.direccion = QStringLiteral("Av. Mate de Luna 2100");
    p.localidad = QStringLiteral("San Miguel de Tucuman");
    p.codPostal = QStringLiteral("T4000");
    p.documento = QStringLiteral("80");
    // The province comes as the whole row of the coded table, with more text after the name. The
    // records must show the name alone, so this tail proves that the rest is dropped.
    p.provincia = QStringLiteral("Tucuman             resto de la fila");
    return p;
}

TEST(ArchivosTucuman, TheRecordsMatchTheOnesBuiltFromTheLayout)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(Percibido &, Comprobante &)> cambio;
        QString padron, datos;
    };
    // The locality is cut to 15 characters and the address fills its 40 with blanks. The start is
    // the same in both cases, as they differ in the gross-income number and in the rate.
    const QString padronInicio = QStringLiteral("80") + QStringLiteral("30712345679") +
                                 pad("Ferreteria Sur SA", 40) + pad("Av. Mate de Luna 2100", 40) +
                                 QStringLiteral("00000") + pad("San Miguel de T", 15) +
                                 pad("Tucuman", 15);
    const QString datosInicio = QStringLiteral("20261105") + QStringLiteral("80") +
                                QStringLiteral("30712345679") + QStringLiteral("01") +
                                QStringLiteral("A") + QStringLiteral("000100000123");
    // The number loses its hyphen and is filled with zeros to 11, 00009011234, in both files. The
    // postal code goes to the right of its eight characters. The base is 30 / 1.5 % = 2000.00.
    const Caso casos[] = {
        {"with numbers",
         {},
         padronInicio + QStringLiteral("00009011234") + QStringLiteral("   T4000"),
         datosInicio + QStringLiteral("000000002000.00") + QStringLiteral("001.50") +
             QStringLiteral("000000000030.00") + QStringLiteral("00009011234")},
        {"without a gross-income number, rate 0",
         [](Percibido &p, Comprobante &c) {
             // A lone 0 counts as no number, and 99999999999 is written in its place. The
             // voucher's and the customer's are both cleared, since either would be used in the
             // second file. With rate 0 the base can't come from the perception, so it is 1000 +
             // 250 = 1250.00.
             p.ingresosBrutos = QStringLiteral("0");
             c.ingresosBrutos.clear();
             c.ingresosBrutosCliente.clear();
             c.percepcion.alicuota = 0;
             c.importes.noGravado = 250;
         },
         padronInicio + QStringLiteral("99999999999") + QStringLiteral("   T4000"),
         datosInicio + QStringLiteral("000000001250.00") + QStringLiteral("000.00") +
             QStringLiteral("000000000030.00") + QStringLiteral("99999999999")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Percibido p = percibido();
        Comprobante c = conPercepcion();
        c.ingresosBrutos = QStringLiteral("901-1234");
        if (caso.cambio)
            caso.cambio(p, c);
        QByteArray padron, datos;
        QBuffer bufferPadron(&padron), bufferDatos(&datos);
        bufferPadron.open(QIODevice::WriteOnly);
        bufferDatos.open(QIODevice::WriteOnly);
        const SoporteClientes::Pedido pe = pedido();
        PercepcionesConPadron escritor(bufferPadron, bufferDatos, pe, JurisdiccionPadron::Tucuman);
        // Register and perceptions go through the same writer but to separate outputs, so each
        // buffer ends up with exactly one record. Registro takes the customer's line and Escribo
        // the voucher.
        ASSERT_TRUE(escritor.Registro(p, nullptr));
        ASSERT_TRUE(escritor.Escribo(c, PreparoFila(c), nullptr));
        EXPECT_EQ(QString::fromLatin1(padron), caso.padron + QStringLiteral("\r\n"));
        EXPECT_EQ(QString::fromLatin1(datos), caso.datos + QStringLiteral("\r\n"));
        campos(TablaTucumanPadron(), padron);
        campos(TablaTucumanDatos(), datos);
    }
}

TEST(ArchivosSanLuis, TheRecordsMatchTheOnesBuiltFromTheLayout)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(Comprobante &)> cambio;
        QString datos;
    };
    // The parameters are the fields that change with the voucher; the date, the number, the CUIT,
    // the total and the perception are common to the cases.
    const auto datos = [](const char *tipo, const char *situacion, const char *inscripto,
                          const char *base, const char *alicuota) -> QString {
        return QStringLiteral("05/11/2026") + QLatin1String(tipo) + QStringLiteral("000100000123") +
               QStringLiteral("30712345679") + QLatin1String(situacion) + QLatin1String(inscripto) +
               QStringLiteral("000001255.75") + QLatin1String(base) + QLatin1String(alicuota) +
               QStringLiteral("001") + QStringLiteral("000000030.00");
    };
    // Situations are translated and not copied: 1 gives 001, 3 gives 004 and 4 gives 006. The type
    // is 002 for an invoice, 003 for a credit note and 004 for a debit note.
    const Caso casos[] = {
        {"invoice in situation 1", {}, datos("002", "001", "S", "000002000.00", "01.50")},
        {"credit note in situation 3",
         [](Comprobante &c) {
             c.funcion = kNotaCredito;
             c.percepcion.situacion = QStringLiteral("3");
         },
         datos("003", "004", "S", "000002000.00", "01.50")},
        {"debit note in situation 4",
         [](Comprobante &c) {
             c.funcion = funcion({{16, "ND"}, {26, "S"}, {60, "+"}});
             c.percepcion.situacion = QStringLiteral("4");
         },
         datos("004", "006", "S", "000002000.00", "01.50")},
        {"no situation, rate 0",
         [](Comprobante &c) {
             // Without a situation the code falls back to 001, the same as for situation 1, and
             // the N after it is what tells them apart. At rate 0 the base is the taxed and
             // untaxed amount, here 1000.00.
             c.percepcion.situacion.clear();
             c.percepcion.alicuota = 0;
         },
         datos("002", "001", "N", "000001000.00", "00.00")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = conPercepcion();
        if (caso.cambio)
            caso.cambio(c);
        Percibido p = percibido();
        // The letter is dropped from the postal code, D5700 giving 5700, while Tucumán's file
        // keeps it.
        p.codPostal = QStringLiteral("D5700");
        p.provincia = QStringLiteral("San Luis");
        QByteArray padron, mensual;
        QBuffer bufferPadron(&padron), bufferMensual(&mensual);
        bufferPadron.open(QIODevice::WriteOnly);
        bufferMensual.open(QIODevice::WriteOnly);
        const SoporteClientes::Pedido pe = pedido();
        PercepcionesConPadron escritor(bufferPadron, bufferMensual, pe,
                                       JurisdiccionPadron::SanLuis);
        ASSERT_TRUE(escritor.Registro(p, nullptr));
        ASSERT_TRUE(escritor.Escribo(c, PreparoFila(c), nullptr));
        // The register does not depend on the case, so it is checked whole each time. The
        // gross-income number is written from the left without zeros, and the locality is cut at
        // 20 characters, one letter short.
        EXPECT_EQ(QString::fromLatin1(padron),
                  QStringLiteral("30712345679") + pad("Ferreteria Sur SA", 40) +
                      pad("9011234", 13) + pad("Av. Mate de Luna 2100", 40) +
                      pad("San Miguel de Tucuma", 20) + QStringLiteral("5700") +
                      pad("San Luis", 20) + QStringLiteral("\r\n"));
        EXPECT_EQ(QString::fromLatin1(mensual), caso.datos + QStringLiteral("\r\n"));
        campos(TablaSanLuisPadron(), padron);
        campos(TablaSanLuisDatos(), mensual);
    }
}

TEST_F(Corridas, TucumanWritesBothFilesAndACancelDuringTheRegisterLeavesNone)
{
    ASSERT_EQ(GeneroPercepcionesConPadron(enCarpeta(), JurisdiccionPadron::Tucuman,
                                          {percibido(), percibido()}, {conPercepcion()}, archivos,
                                          resumen, {}),
              Resultado::Hecho);
    // Sizes tell the lines apart: 149 bytes for a customer and 85 for a voucher, line ends
    // included. The two equal customers are both written, since the register is grouped when it is
    // read and not here.
    EXPECT_EQ(leo(ruta("RETPER.TXT")).size(), 2 * 149);
    EXPECT_EQ(leo(ruta("DATOS.TXT")).size(), 85);
    ASSERT_EQ(resumen.Archivos().size(), 2u);
    EXPECT_EQ(resumen.Archivos()[0].descripcion,
              QStringLiteral("Percepción IIBB Tucuman Padrón Percibidos (Siretper 2.0)"));
    EXPECT_EQ(resumen.Archivos()[0].registros, 2);
    EXPECT_EQ(resumen.Archivos()[1].descripcion,
              QStringLiteral("Percepción IIBB Tucuman Declaración Mensual (Siretper 2.0)"));
    EXPECT_EQ(resumen.Archivos()[1].registros, 1);

    // The file of the finished run is kept to compare with, as the cancelled run works on the same
    // names.
    const QByteArray padron = leo(ruta("RETPER.TXT"));
    ArchivosDeSalida otra(pedido().titulo);
    // Progress counts the register's lines as well as the vouchers: with two customers ahead of
    // the voucher, refusing the second step cancels while the register is being written.
    EXPECT_EQ(GeneroPercepcionesConPadron(enCarpeta(), JurisdiccionPadron::Tucuman,
                                          {percibido(), percibido()}, {conPercepcion()}, otra,
                                          resumen, [](int hecho, int) { return hecho < 2; }),
              Resultado::Cancelado);
    EXPECT_EQ(leo(ruta("RETPER.TXT")), padron) << "the old register stays";
    EXPECT_EQ(resumen.Archivos().size(), 2u) << "no summary entry";
}

TEST_F(Corridas, CorrientesLeavesOutCreditNotesAndRateZeroAndGoesOn)
{
    // This voucher comes first, so the run has to go on after its message for the others to be
    // written. It has a number of its own to be found in the text.
    Comprobante cero = conPercepcion();
    cero.nroReal = QStringLiteral("000100000200");
    cero.percepcion.alicuota = 0;
    // A credit note is left out of this file without a message; the count of one message below
    // shows it.
    Comprobante nota = conPercepcion();
    nota.funcion = kNotaCredito;
    Comprobante otraSituacion = conPercepcion();
    otraSituacion.percepcion.situacion = QStringLiteral("3");
    ASSERT_EQ(GeneroPercepcionesIB(enCarpeta(), JurisdiccionPercepcion::Corrientes, kEmpresa,
                                   {cero, nota, conPercepcion(), otraSituacion}, archivos, resumen,
                                   {}),
              Resultado::Hecho);
    // Two records give three pieces, the last one empty. A Corrientes record has 97 characters, so
    // index 96 is its last one before the CR.
    const QList<QByteArray> lineas = leo(ruta("CORRPERC.TXT")).split('\n');
    ASSERT_EQ(lineas.size(), 3) << "two records";
    EXPECT_EQ(lineas[0].at(96), 'S');
    EXPECT_EQ(lineas[1].at(96), 'N') << "a situation other than 1 and 2";
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The number is shown in the format used on screen, from its twelve digits. The expected text
    // calls the same formatter, so this test stays independent of that format.
    EXPECT_EQ(dialogos.textos()[0],
              QStringLiteral("La Alícuota de Ingresos Brutos para el Comprobante ") +
                  RutinasDorsel::FormateoNumeroComprobante(QStringLiteral("000100000200"), {}) +
                  QStringLiteral(" del Cliente 0000012 es Cero. El comprobante será ignorado."));
    EXPECT_EQ(dialogos.titulos()[0], pedido().titulo);
    ASSERT_EQ(resumen.Archivos().size(), 1u);
    EXPECT_EQ(resumen.Archivos()[0].descripcion,
              QStringLiteral("Percepción Ingresos Brutos Pcia. Corrientes (Rentas V1.0.0.4)"));
    EXPECT_EQ(resumen.Archivos()[0].registros, 2);
}

// The Buenos Aires record of one voucher under the decimal mark given.
std::pair<bool, QByteArray> registroBuenosAires(const Comprobante &c, QChar marca,
                                                QString *motivo = nullptr)
{
    // Returns whether the voucher was written instead of checking it, because one of the tests
    // expects the refusal. The decimal mark belongs to the request, as this file follows the
    // user's and not a fixed one.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SoporteClientes::Pedido p = pedido();
    p.marcaDecimal = marca;
    PercepcionesIB escritor(buffer, JurisdiccionPercepcion::BuenosAires, p, kEmpresa);
    const bool escrito = escritor.Escribo(c, PreparoFila(c), motivo);
    return {escrito, bytes};
}

TEST(ArchivoBuenosAires, TheRecordsMatchTheOnesBuiltFromTheLayout)
{
    struct Caso
    {
        const char *nombre;
        char marca;
        std::function<void(Comprobante &)> cambio;
        const char *tipoLetra, *base, *percepcion;
    };
    // The base is 30.25 / 1.5 % = 2016.666…, rounded to 2016.67. Amounts are placed to the right
    // with blanks, 12 wide for the base and 11 for the perception, and whole ones have no
    // decimals: 2000 and 30.
    const Caso casos[] = {
        {"invoice A under a comma", ',', {}, "FA", "2016,67", "30,25"},
        {"credit note B under a point, signed by its row", '.',
         [](Comprobante &c) {
             // The voucher's amounts are positive and the record's negative: the minus comes from
             // the sign in the coded row. The type is C for the class followed by the letter.
             c.funcion = kNotaCredito;
             c.letra = QStringLiteral("B");
         },
         "CB", "-2016.67", "-30.25"},
        {"debit note without a letter, whole amounts", ',',
         [](Comprobante &c) {
             c.funcion = funcion({{16, "ND"}, {26, "S"}, {60, "+"}});
             // Without a letter a blank takes its place, so the fields behind it do not move.
             c.letra.clear();
             c.percepcion.importe = 30;
         },
         "D ", "2000", "30"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = conPercepcion();
        c.percepcion.importe = 30.25;
        if (caso.cambio)
            caso.cambio(c);
        const auto [escrito, registro] = registroBuenosAires(c, QLatin1Char(caso.marca));
        ASSERT_TRUE(escrito);
        EXPECT_EQ(QString::fromLatin1(registro),
                  QStringLiteral("30712345679") + QStringLiteral("  ") +
                      QStringLiteral("05/11/2026") + QLatin1String(caso.tipoLetra) +
                      QStringLiteral("000100000123") +
                      QString::fromLatin1(caso.base).rightJustified(12, QLatin1Char(' ')) +
                      QString::fromLatin1(caso.percepcion).rightJustified(11, QLatin1Char(' ')) +
                      QStringLiteral("\r\n"));
        campos(TablaPercepcionesIB(JurisdiccionPercepcion::BuenosAires), registro);
    }
}

TEST(ArchivoBuenosAires, AnAmountWiderThanItsFieldRefusesTheVoucherInsteadOfBeingCut)
{
    struct Caso
    {
        const char *nombre;
        double importe, alicuota;
        const char *posicion;
    };
    // A perception of 1e9 at 0.1 % needs a base of 1e12, 13 characters for a field of 12 that
    // starts at position 38. In the second case 123456789,25 has 12 characters for 11, at position
    // 50; the rate of 99 % keeps its base, 124703827,53, just within its own field so that the
    // perception is the one refused.
    const Caso casos[] = {
        {"a base of 13 characters", 1e9, 0.1, "38"},
        {"a perception of 12 characters", 123456789.25, 99, "50"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = conPercepcion();
        c.percepcion.importe = caso.importe;
        c.percepcion.alicuota = caso.alicuota;
        QString motivo;
        const auto [escrito, registro] = registroBuenosAires(c, QLatin1Char(','), &motivo);
        EXPECT_FALSE(escrito);
        // The fields before the wide one were already known to be good, and still nothing may be
        // written: a record begun and left halfway would spoil the file.
        EXPECT_TRUE(registro.isEmpty()) << "nothing of the voucher written";
        EXPECT_TRUE(
            motivo.startsWith(QStringLiteral("El comprobante FA A 100000123 del 05/11/2026")))
            << motivo.toStdString();
        // The motive ends in the position of the field, which tells the refusal of the base from
        // that of the perception.
        EXPECT_TRUE(motivo.endsWith(QLatin1String(caso.posicion))) << motivo.toStdString();
    }
}

TEST_F(Corridas, BuenosAiresWritesItsFileUnderItsDescriptionAndLeavesOutRateZero)
{
    // Two vouchers that are left out for different reasons: rate 0 is told to the user, and branch
    // 8888 is passed over in silence, so one message is expected.
    Comprobante cero = conPercepcion();
    cero.percepcion.alicuota = 0;
    Comprobante sucursal8888 = conPercepcion();
    sucursal8888.nroReal = QStringLiteral("888800000001");
    SoporteClientes::Pedido p = enCarpeta();
    p.marcaDecimal = QLatin1Char('.');
    ASSERT_EQ(GeneroPercepcionesIB(p, JurisdiccionPercepcion::BuenosAires, kEmpresa,
                                   {cero, sucursal8888, conPercepcion()}, archivos, resumen, {}),
              Resultado::Hecho);
    const QByteArray bytes = leo(ruta("ARIBP1R10.TXT"));
    ASSERT_EQ(bytes.size(), 62) << "one record";
    // The base starts after 37 characters, and the two amounts take 12 + 11. With a point as the
    // mark, whole amounts still have neither point nor decimals.
    EXPECT_EQ(bytes.mid(37, 23), QByteArray("        2000         30"));
    EXPECT_EQ(dialogos.textos().size(), 1) << "the rate 0 shown";
    ASSERT_EQ(resumen.Archivos().size(), 1u);
    EXPECT_EQ(resumen.Archivos()[0].descripcion,
              QStringLiteral("Percepción Ingresos Brutos Pcia. Bs.As. (ARIB V1.0 R10)"));
    EXPECT_EQ(resumen.Archivos()[0].registros, 1);
}

// A Córdoba invoice of customer 0000012 at 1.5 %, with its domicile.
Comprobante deCordoba(const char *numero = "100000123", const char *cliente = "0000012")
{
    // The number and the customer are parameters because the register depends on which customers
    // appear and in what order.
    Comprobante c = conPercepcion();
    c.nroReal = QLatin1String(numero);
    c.numeroCliente = QLatin1String(cliente);
    c.ingresosBrutosCliente = QStringLiteral("901-123456-7");
    c.direccion = QStringLiteral("San Martin 120");
    c.localidad = QStringLiteral("Rio Cuarto");
    // The blanks around the postal code are there to be removed: the register shows X5800 from the
    // first character of its field. Of the province's 904 the register has the last two digits.
    c.codPostal = QStringLiteral(" X5800 ");
    c.provinciaConvenio = QStringLiteral("904");
    return c;
}

// The Córdoba files of the vouchers, regime "001": the register and the perceptions.
std::pair<QList<QByteArray>, QList<QByteArray>> cordoba(const std::vector<Comprobante> &vouchers)
{
    QByteArray padron, percepciones;
    QBuffer uno(&padron), otro(&percepciones);
    uno.open(QIODevice::WriteOnly);
    otro.open(QIODevice::WriteOnly);
    SoporteClientes::Pedido p = pedido();
    p.regimen = QStringLiteral("001");
    // One writer takes the whole list, because it has to remember which customers it has already
    // put in the register.
    PercepcionesCordoba escritor(uno, otro, p);
    for (const Comprobante &c : vouchers) {
        QString motivo;
        EXPECT_TRUE(escritor.Escribo(c, PreparoFila(c), &motivo)) << motivo.toStdString();
    }
    // The writer's own counts, which go to the summary, have to agree with the lines really
    // written in each output.
    EXPECT_EQ(escritor.Registros(), padron.count('\n'));
    EXPECT_EQ(escritor.RegistrosSegundo(), percepciones.count('\n'));
    // The perceptions file mixes lines of different lengths, 91 characters for an 04 and 36 for an
    // 02, so it can't be sliced by a fixed size. Cutting after each line feed keeps CR LF in the
    // piece, as campos expects.
    const auto lineas = [](const QByteArray &bytes) {
        QList<QByteArray> l;
        for (qsizetype k = 0; k < bytes.size();) {
            const qsizetype fin = bytes.indexOf('\n', k) + 1;
            l << bytes.mid(k, fin - k);
            k = fin;
        }
        return l;
    };
    return {lineas(padron), lineas(percepciones)};
}

TEST(ArchivosCordoba, TheLinesOfEachKindOfVoucherMatchTheOnesBuiltFromTheLayout)
{
    const QString cuit = QStringLiteral("30-71234567-9");
    const QString fecha = QStringLiteral("05/11/2026");
    // Within this test the name stands for the applied voucher and hides the function that builds
    // the base invoice; deCordoba, defined outside, still calls the function. Its perception of
    // 45.50 differs from the note's 30 so that the two amounts of the 06 line can be told apart.
    const Aplicado factura{QStringLiteral("100000099"), QStringLiteral("A"), QDate(2026, 10, 28),
                           kFactura, 45.5};
    // The "04" and "02" lines of voucher 0001-00000123 at a perception of 30.
    const auto dosLineas = [&](const char *letra, const char *tipo, const char *base,
                               const char *alicuota) {
        // An invoice or a debit note gives a pair of lines tied by the voucher's last eight
        // digits, 00000123. The amounts go in the 04 line and the type in the 02 one.
        return QStringList{QStringLiteral("04") + QStringLiteral("00000123") + QStringLiteral("1") +
                               QStringLiteral("01") + fecha + fecha + QLatin1String(letra) +
                               QStringLiteral("000100000123") + cuit + QLatin1String(base) +
                               QLatin1String(alicuota) + QStringLiteral("00000030,00"),
                           QStringLiteral("02") + QStringLiteral("00000123") + QLatin1String(tipo) +
                               QLatin1String(letra) + QStringLiteral("000100000123") + fecha +
                               QStringLiteral("10")};
    };
    struct Caso
    {
        const char *nombre;
        std::function<void(Comprobante &)> cambio;
        QStringList lineas; // with their tables below
        std::vector<LineaCordoba> tablas;
    };
    const Caso casos[] = {
        {"invoice A",
         {},
         dosLineas("A", "1", "0000002000,00", "001,5000"),
         {LineaCordoba::Percepcion, LineaCordoba::Comprobante}},
        {"debit note at rate 0: type 5, letter O, the taxed and untaxed amounts as base",
         [](Comprobante &c) {
             // Rate 0 with untaxed amount: the base is 1000 + 250.50 = 1250,50. The voucher's
             // letter is A, and both lines show O for a debit note.
             c.funcion = funcion({{16, "ND"}, {26, "S"}, {60, "+"}});
             c.percepcion.alicuota = 0;
             c.importes.noGravado = 250.5;
         },
         dosLineas("O", "5", "0000001250,50", "000,0000"),
         {LineaCordoba::Percepcion, LineaCordoba::Comprobante}},
        {"credit note applied to an invoice perceived in Córdoba",
         [factura](Comprobante &c) {
             // A credit note gives another pair, 05 for the note and 06 for the invoice it was
             // applied to. The 06 line has the invoice's perception, 45,50, and then the note's,
             // 30,00.
             c.funcion = kNotaCredito;
             c.aplicado = factura;
         },
         {QStringLiteral("05") + QStringLiteral("00000123") + QStringLiteral("O") +
              QStringLiteral("000100000123") + fecha + QStringLiteral("0") +
              QStringLiteral("00000030,00") + cuit,
          QStringLiteral("06") + QStringLiteral("00000123") + QStringLiteral("A") +
              QStringLiteral("000100000099") + QStringLiteral("28/10/2026") +
              QStringLiteral("00000045,50") + QStringLiteral("00000030,00")},
         {LineaCordoba::Nota, LineaCordoba::Aplicacion}},
        {"credit note whose invoice has no perception here",
         [factura](Comprobante &c) {
             // The invoice is known but has no perception in this jurisdiction, so the note gives
             // no line at all. The customer is in the register even so, as checked at the end of
             // the loop.
             c.funcion = kNotaCredito;
             c.aplicado = factura;
             c.aplicado->percepcion.reset();
         },
         {},
         {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Comprobante c = deCordoba();
        if (caso.cambio)
            caso.cambio(c);
        const auto [padron, percepciones] = cordoba({c});
        // ASSERT, since the loop below uses the expected list's size to index both the lines and
        // their layouts.
        ASSERT_EQ(percepciones.size(), caso.lineas.size());
        for (qsizetype k = 0; k < caso.lineas.size(); ++k) {
            EXPECT_EQ(QString::fromLatin1(percepciones[k]),
                      caso.lineas[k] + QStringLiteral("\r\n"));
            // The layout depends on the kind of line, so each expected line has its own in the
            // case.
            campos(TablaCordoba(caso.tablas[static_cast<size_t>(k)]), percepciones[k]);
        }
        ASSERT_EQ(padron.size(), 1) << "the customer registered whatever its lines";
        // The customer's line has 303 characters plus CR LF, and it is the same for the four cases
        // because none of them changes the customer.
        EXPECT_EQ(QString::fromLatin1(padron[0]),
                  QStringLiteral("2") + pad("Ferreteria Sur SA", 100) + cuit +
                      QStringLiteral("9011234567") + QStringLiteral("0") +
                      pad("San Martin 120", 50) + QStringLiteral("00000") +
                      QString(63, QLatin1Char(' ')) + pad("Rio Cuarto", 50) + pad("X5800", 8) +
                      QStringLiteral("04") + QStringLiteral("\r\n"));
        campos(TablaCordobaPadron(), padron[0]);
    }
}

TEST(ArchivosCordoba, EachCustomerIsRegisteredOnceHoweverItsVouchersLie)
{
    // The note that is applied to nothing brings a message, which has to be caught here, as this
    // test has no fixture to do it.
    DialogosDePrueba dialogos;
    // The customer 34 has another name only in this first voucher. The later one keeps the default
    // name, so finding Almacen Norte in the register shows that the first voucher made the line.
    Comprobante sinNumero = deCordoba("100000125", "0000034");
    sinNumero.ingresosBrutosCliente = QStringLiteral("0");
    sinNumero.razonSocialCliente = QStringLiteral("Almacen Norte");
    Comprobante sinAplicar = deCordoba("100000126", "0000056");
    // A credit note with no applied voucher: no lines in the perceptions file, a message to the
    // user and a line in the register.
    sinAplicar.funcion = kNotaCredito;
    sinAplicar.razonSocialCliente = QStringLiteral("Kiosco Centro");
    // A voucher of branch 8888 does not even register its customer, unlike the unapplied note: the
    // general rule comes before the register.
    Comprobante excluido = deCordoba("888800000001", "0000078");
    // In number order: 12, 34, 12, 34, a note of 56 applied to nothing, a voucher of 8888.
    const auto [padron, percepciones] =
        cordoba({deCordoba("100000123"), sinNumero, deCordoba("100000124"),
                 deCordoba("100000127", "0000034"), sinAplicar, excluido});
    ASSERT_EQ(padron.size(), 3);
    EXPECT_TRUE(padron[0].startsWith("2Ferreteria Sur SA"));
    EXPECT_TRUE(padron[1].startsWith("2Almacen Norte"));
    // The gross-income number follows the line kind, the name and the CUIT: 1 + 100 + 13 = 114.
    // Ten digits for the number and one for the flag.
    EXPECT_EQ(padron[1].mid(114, 11), QByteArray("00000000001")) << "no number: zeros, flag 1";
    EXPECT_TRUE(padron[2].startsWith("2Kiosco Centro")) << "the unapplied note's customer";
    EXPECT_EQ(percepciones.size(), 8) << "two lines for each of the four invoices";
    // One message for the whole list: the voucher of branch 8888 is left out without one.
    ASSERT_EQ(dialogos.textos().size(), 1);
    const QString numero =
        RutinasDorsel::FormateoNumeroComprobante(QStringLiteral("000100000126"), {});
    EXPECT_EQ(dialogos.textos()[0],
              QStringLiteral("No se encontró el comprobante cabeza para la Nota de Crédito ") +
                  numero + QStringLiteral(" del cliente 0000056.\n\nLa Nota de Crédito ") + numero +
                  QStringLiteral(" NO será informada en el soporte magnético."));
    EXPECT_EQ(dialogos.titulos()[0], pedido().titulo);
}

TEST_F(Corridas, CordobaEntersTheRegisterFirstAndACancelLeavesNeitherFile)
{
    const std::vector<Comprobante> vouchers = {deCordoba(), deCordoba("100000124", "0000034")};
    // The progress refuses at the second voucher, when the first has already given lines to both
    // files, so both have something to be thrown away.
    ASSERT_EQ(GeneroPercepcionesCordoba(enCarpeta(), vouchers, archivos, resumen,
                                        [](int hecho, int) { return hecho < 2; }),
              Resultado::Cancelado);
    EXPECT_FALSE(QFile::exists(ruta("ARPPERC.TXT")));
    EXPECT_FALSE(QFile::exists(ruta("ARPCLTES.TXT")));
    EXPECT_TRUE(resumen.Archivos().empty());

    // A new set of output files, since the other one belonged to the cancelled run.
    ArchivosDeSalida otra(pedido().titulo);
    ASSERT_EQ(GeneroPercepcionesCordoba(enCarpeta(), vouchers, otra, resumen, {}),
              Resultado::Hecho);
    ASSERT_EQ(resumen.Archivos().size(), 2u);
    // The register is the first entry in the summary although it is filled while the vouchers are
    // walked. It counts 2 customers, and the perceptions file 4 lines, two for each voucher.
    EXPECT_EQ(resumen.Archivos()[0].descripcion,
              QStringLiteral("Percepciones de IIBB Cordoba Padrón Percibidos (ARP V2.0 R2)"));
    EXPECT_EQ(resumen.Archivos()[0].registros, 2);
    EXPECT_EQ(resumen.Archivos()[1].descripcion,
              QStringLiteral("Percepciones de IIBB Cordoba (ARP V2.0 R2)"));
    EXPECT_EQ(resumen.Archivos()[1].registros, 4);
    EXPECT_EQ(leo(ruta("ARPPERC.TXT")).size(), 2 * (91 + 2) + 2 * (36 + 2));
    EXPECT_EQ(leo(ruta("ARPCLTES.TXT")).size(), 2 * (303 + 2));
}

Retencion retencion()
{
    Retencion r;
    r.fecha = QDate(2026, 11, 9);
    // The certificate has a hyphen and twelve digits. The files use different parts of it: all of
    // it, the last eight, or the first four and the last six.
    r.carta = QStringLiteral("0003-00045678");
    r.nroOp = QStringLiteral("000100000077");
    r.importe = 1234.5;
    r.razonSocial = QStringLiteral("Ferreteria Sur SA");
    r.cuit = QStringLiteral("30-71234567-9");
    // One digit more than the Capital Federal file has room for, so in its plain case that field
    // is written as zeros.
    r.ingresosBrutos = QStringLiteral("901-1234"); // 7 digits
    r.totalComprobante = 50000;
    return r;
}

QByteArray registroRetencion(ClaseRetencion clase, const Retencion &r)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SoporteClientes::Pedido p = pedido();
    // The regime typed for the run, used when the withholding has none of its own.
    p.regimen = QStringLiteral("217");
    Retenciones escritor(buffer, clase, p);
    QString motivo;
    EXPECT_TRUE(escritor.Escribo(r, &motivo)) << motivo.toStdString();
    return bytes;
}

TEST(ArchivosRetenciones, EachFilesRecordMatchesTheOneBuiltFromItsLayout)
{
    // The certificate's twelve digits are 000300045678. IVA fills them to sixteen and Capital
    // Federal takes the last eight. SUSS joins the first four to the last six, 0003 and 045678;
    // for the short 12345 that is 1234 and the whole 12345, so the digits overlap.
    struct Caso
    {
        ClaseRetencion clase;
        const char *archivo;
        std::function<void(Retencion &)> cambio;
        QString registro;
    };
    const QString cuit13 = QStringLiteral("30-71234567-9");
    // A withholding's own regime, 831, wins over the typed 217. In the Ganancias file a blank
    // certificate is replaced by the payment order's number. The Capital Federal file accepts a
    // gross-income number of six digits, and for the seven of the plain withholding it writes
    // 000000.
    const Caso casos[] = {
        {ClaseRetencion::Iva, "IVARV51.TXT",
         [](Retencion &r) { r.regimen = QStringLiteral("831"); },
         QStringLiteral("831") + QStringLiteral("  ") + QStringLiteral("30712345679") +
             QStringLiteral("09/11/2026") + QStringLiteral("0000000300045678") +
             QStringLiteral("0000000001234.50")},
        {ClaseRetencion::Iva,
         "IVARV51.TXT",
         {},
         QStringLiteral("217") + QStringLiteral("  ") + QStringLiteral("30712345679") +
             QStringLiteral("09/11/2026") + QStringLiteral("0000000300045678") +
             QStringLiteral("0000000001234.50")},
        {ClaseRetencion::Suss,
         "SIJPSUSS.TXT",
         {},
         QStringLiteral("30712345679") + QStringLiteral("2026/11/09") + pad("0003045678", 11) +
             QStringLiteral("000000001234,50")},
        {ClaseRetencion::Suss, "SIJPSUSS.TXT",
         [](Retencion &r) { r.carta = QStringLiteral("12345"); },
         QStringLiteral("30712345679") + QStringLiteral("2026/11/09") + pad("123412345", 11) +
             QStringLiteral("000000001234,50")},
        {ClaseRetencion::Ganancias,
         "GANGPJ70.TXT",
         {},
         QStringLiteral("30712345679") + QStringLiteral("09/11/2026") + QStringLiteral("217") +
             QStringLiteral("000000001234.50") + QStringLiteral("000300045678")},
        {ClaseRetencion::Ganancias, "GANGPJ70.TXT",
         [](Retencion &r) { r.carta = QStringLiteral("  "); },
         QStringLiteral("30712345679") + QStringLiteral("09/11/2026") + QStringLiteral("217") +
             QStringLiteral("000000001234.50") + QStringLiteral("000100000077")},
        {ClaseRetencion::CapitalFederal, "SICOLRET.TXT",
         [](Retencion &r) { r.ingresosBrutos = QStringLiteral("12-3456"); },
         cuit13 + QStringLiteral("123456") + QStringLiteral("09/11/2026") +
             QStringLiteral("00045678") + QStringLiteral("0000000001234.50") +
             QStringLiteral("0000000050000.00")},
        {ClaseRetencion::CapitalFederal,
         "SICOLRET.TXT",
         {},
         cuit13 + QStringLiteral("000000") + QStringLiteral("09/11/2026") +
             QStringLiteral("00045678") + QStringLiteral("0000000001234.50") +
             QStringLiteral("0000000050000.00")},
        {ClaseRetencion::SantaFe,
         "IBSTR3.TXT",
         {},
         cuit13 + QString(10, QLatin1Char(' ')) + QStringLiteral("09/11/2026") +
             QStringLiteral("000300045678") + QStringLiteral("C ") +
             QStringLiteral("000000000000") + QStringLiteral("00001234,50") +
             QString(20, QLatin1Char(' '))},
        {ClaseRetencion::BuenosAires,
         "IBMenR2.TXT",
         {},
         cuit13 + QStringLiteral("09/11/2026") + QStringLiteral("000300045678") +
             QStringLiteral("0001234.50")},
    };
    // A class can appear more than once in the table, so the trace gives the file's name and the
    // case is told by its expected record.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.archivo);
        Retencion r = retencion();
        if (caso.cambio)
            caso.cambio(r);
        const QByteArray registro = registroRetencion(caso.clase, r);
        // The file's name comes from a function of the class, checked here next to the record so
        // that a class can't be given another one's layout without notice.
        EXPECT_EQ(ArchivoRetenciones(caso.clase), QLatin1String(caso.archivo));
        EXPECT_EQ(QString::fromLatin1(registro), caso.registro + QStringLiteral("\r\n"));
        campos(TablaRetenciones(caso.clase), registro);
    }
}

TEST_F(Corridas, AWithholdingsRunWritesItsFileWithItsDescriptionAndARefusedOneNone)
{
    const SoporteClientes::Pedido p = enCarpeta();
    ASSERT_EQ(GeneroRetenciones(p, ClaseRetencion::CapitalFederal, {retencion(), retencion()},
                                archivos, resumen, {}),
              Resultado::Hecho);
    // A line has 69 characters plus CR LF.
    EXPECT_EQ(leo(ruta("SICOLRET.TXT")).size(), 2 * 71);
    ASSERT_EQ(resumen.Archivos().size(), 1u);
    EXPECT_EQ(resumen.Archivos()[0].descripcion,
              QLatin1String("Retencion Ingresos Brutos Capital Federal (SICOL V1.0 R32)"));
    EXPECT_EQ(resumen.Archivos()[0].registros, 2);

    Retencion enorme = retencion();
    enorme.importe = 1e8; // 9 integer digits, Buenos Aires gives 7
    // The good withholding goes first, and the refusal of the second leaves no file: the run is
    // dropped as a whole. The summary still has the entry of the earlier run alone.
    EXPECT_EQ(GeneroRetenciones(p, ClaseRetencion::BuenosAires, {retencion(), enorme}, archivos,
                                resumen, {}),
              Resultado::Fallido);
    EXPECT_FALSE(QFile::exists(ruta("IBMenR2.TXT")));
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The certificate is shown with its hyphen, as the user knows it, and not as the digits a
    // record would have.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(
        QStringLiteral("La retención del 09/11/2026 con certificado 0003-00045678 no puede "
                       "grabarse: ")));
}

// The selection on each engine: the period's vouchers in order with their customer's and coded
// rows.
class LecturaComprobantes : public EmpresaDePrueba
{
protected:
    // An invoice of customer 0000012 on 10/11/2026 by its internal number's last digit, with
    // its voucher CUIT and gross-income number, and its perception in the jurisdiction.
    void percibido(const char *n, const char *ingresos, const char *jurisdiccion,
                   const char *situacion, double alicuota, double importe)
    {
        // The first arg puts the digit in both places that have %1. The last one belongs to the
        // final literal alone, since a member call binds tighter than +, so its %1 is the
        // gross-income number. The date in between is written by FechaSQL in the form the engine
        // in use takes.
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, "
                               "NROREAL, NROREALCLI, FECEMISION, CUIT, INGBRT) VALUES ('0000012', "
                               "'00000000000%1', 'FA', 'A', '00010000000%1', '0000012', ")
                    .arg(QLatin1String(n)) +
                RutinasBaseDatos::FechaSQL(QDate(2026, 11, 10)) +
                QStringLiteral(", '30-71234567-9', '%1')").arg(QLatin1String(ingresos)));
        // The three texts are replaced in one call and the numbers after it, each taking the
        // lowest mark left: %4 for the rate and %5 for the amount. Customer, internal number and
        // code repeat those of the voucher above, and this is what ties the two rows together.
        ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE, NROINTERNO, CODIGO, "
                               "JURISDICCION, SITUACION, ALICUOTA, IMPORTEML) VALUES ('0000012', "
                               "'00000000000%1', 'FA', '%2', '%3', %4, %5)")
                    .arg(QLatin1String(n), QLatin1String(jurisdiccion), QLatin1String(situacion))
                    .arg(alicuota)
                    .arg(importe));
    }
};

TEST_P(LecturaComprobantes, ThePeriodsVouchersComeWithTheirCustomerAndCodedRows)
{
    // Days count from the first of November, so 31 gives the first of December, the day after the
    // period ends.
    const auto fecha = [](int dia) {
        return RutinasBaseDatos::FechaSQL(QDate(2026, 11, 1).addDays(dia - 1));
    };
    // The key is the family followed by the code: SI121 for the voucher codes, SI211 for the kinds
    // of document and SI021C for the tax conditions. Vouchers and customers store the short code,
    // and the selection brings the row.
    filaTablas(QStringLiteral("SI121FA"), kFactura);
    filaTablas(QStringLiteral("SI121NC"), kNotaCredito);
    filaTablas(QStringLiteral("SI211L"), funcion({{21, "L"}}));
    filaTablas(QStringLiteral("SI021C04"), funcion({{16, "04"}}));
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CUIT, CODIGOCUIT, IMPUESTO) "
                           "VALUES ('0000012', 'Ferreteria Sur SA', '30-71234567-9', 'L', '04')"));
    // The occasional customer has no document kind and no tax condition, so its voucher tests what
    // the selection gives when there is nothing to look up.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('9900001', "
                           "'Ocasionales')"));
    const QString columnas = QStringLiteral(
        "INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, NROREAL, NROREALCLI, "
        "FECEMISION, RAZSOCIAL, CUIT, TOTALML, GRAVT1ML, IVAT1ML, FECANULACION) VALUES ");
    // The rows are inserted out of the order expected. This note goes in before the invoice of the
    // same day, with a higher number, so the order of the result can't come from the insertion.
    ejecuto(columnas +
            QStringLiteral("('0000012', '000000000002', 'NC', 'A', '000100000007', "
                           "'0000012', ") +
            fecha(3) + QStringLiteral(", '', '', -121, -100, -21, NULL)"));
    // The invoice has an annulment date. It is expected in the list all the same, marked as
    // annulled, since the files have to account for its number.
    ejecuto(columnas +
            QStringLiteral("('0000012', '000000000001', 'FA', 'A', '000100000005', "
                           "'0000012', ") +
            fecha(3) + QStringLiteral(", '', '', 121, 100, 21, ") + fecha(4) + QStringLiteral(")"));
    ejecuto(columnas +
            QStringLiteral("('9900001', '000000000003', 'FA', 'B', '000100000006', "
                           "'9900001', ") +
            fecha(2) + QStringLiteral(", 'Juan Perez', '20-11111111-2', 50, 0, 0, NULL)"));
    ejecuto(columnas +
            QStringLiteral("('0000012', '000000000004', 'FA', 'A', '000100000009', "
                           "'0000012', ") +
            fecha(31) + QStringLiteral(", '', '', 10, 0, 0, NULL)"));

    const std::vector<Comprobante> c = LeoComprobantes(QDate(2026, 11, 1), QDate(2026, 11, 30));
    // ASSERT, because the checks below index the three vouchers.
    ASSERT_EQ(c.size(), 3u) << "the voucher of December is left out";
    EXPECT_EQ(c[0].nroReal, QLatin1String("000100000006")) << "issue date first";
    EXPECT_EQ(c[1].codigo, QLatin1String("FA")) << "then the code";
    EXPECT_EQ(c[2].codigo, QLatin1String("NC"));

    // The rows read are passed through PreparoFila, so the positions the selection delivers are
    // checked together with the code that reads them. With its customer number 9900001, the
    // identity is the voucher's.
    const Fila ocasional = PreparoFila(c[0]);
    EXPECT_EQ(ocasional.cuit, QLatin1String("20111111112"));
    EXPECT_EQ(ocasional.documento, QLatin1String("80")) << "no document kind: row C, absent";
    EXPECT_EQ(ocasional.condicion, QLatin1String("  ")) << "no tax condition row 01";

    EXPECT_TRUE(c[1].anulado);
    EXPECT_FALSE(c[2].anulado);
    EXPECT_DOUBLE_EQ(c[2].importes.total, -121);
    const Fila nota = PreparoFila(c[2]);
    EXPECT_EQ(nota.clase, QLatin1String("NC"));
    // The sign comes from the coded row, while the total read above keeps the minus it has in the
    // database.
    EXPECT_EQ(nota.factor, -1);
    EXPECT_EQ(nota.cuit, QLatin1String("30712345679"));
    EXPECT_EQ(nota.documento, QLatin1String("86"));
    EXPECT_EQ(nota.condicion, QLatin1String("04"));
}

TEST_P(LecturaComprobantes, ThePerceptionSelectionKeepsVouchersWithAPerceptionAndASign)
{
    filaTablas(QStringLiteral("SI121FA"), kFactura);
    // The province's row has its name first and the code used for this file at position 76. The
    // customer stores only BA, and the 07 has to arrive through this row.
    filaTablas(QStringLiteral("SI031BA"), funcion({{1, "Buenos Aires"}, {76, "07"}}));
    ejecuto(QStringLiteral(
        "INSERT INTO CLIENTES (NUMERO, RAZONSOC, DIRECCION, LOCALIDAD, CODPOSTAL, PROVINCIA) "
        "VALUES ('0000012', 'Ferreteria Sur SA', 'Av. Libertador 1234', 'Martinez', 'B1640', "
        "'BA')"));
    const QString columnas = QStringLiteral(
        "INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, NROREAL, NROREALCLI, "
        "FECEMISION, SIGNO, PERCIVAML) VALUES ('0000012', ");
    const QString dia = RutinasBaseDatos::FechaSQL(QDate(2026, 11, 10));
    // Three vouchers that differ in one thing: the first has sign and perception, the second a
    // perception of 0 and the third a sign of 0. The coded row is the same for them all, so the
    // sign that counts here is the voucher's own column.
    ejecuto(columnas + QStringLiteral("'000000000001', 'FA', 'A', '000100000001', '0000012', ") +
            dia + QStringLiteral(", 1, 30)"));
    ejecuto(columnas + QStringLiteral("'000000000002', 'FA', 'A', '000100000002', '0000012', ") +
            dia + QStringLiteral(", 1, 0)"));
    ejecuto(columnas + QStringLiteral("'000000000003', 'FA', 'A', '000100000003', '0000012', ") +
            dia + QStringLiteral(", 0, 30)"));

    const std::vector<Comprobante> c =
        LeoComprobantes(QDate(2026, 11, 1), QDate(2026, 11, 30), Seleccion::PercepcionIva);
    ASSERT_EQ(c.size(), 1u) << "none without a perception or without a sign";
    EXPECT_EQ(c[0].nroReal, QLatin1String("000100000001"));
    EXPECT_DOUBLE_EQ(c[0].importes.percepcionIva, 30);
    EXPECT_EQ(c[0].direccion, QLatin1String("Av. Libertador 1234"));
    EXPECT_EQ(c[0].localidad, QLatin1String("Martinez"));
    EXPECT_EQ(c[0].codPostal, QLatin1String("B1640"));
    EXPECT_EQ(c[0].provinciaAfip, QLatin1String("07"));
    // The plain selection finds the three, which shows that the other two were left out by the
    // perception filter and not by their dates or customer.
    EXPECT_EQ(LeoComprobantes(QDate(2026, 11, 1), QDate(2026, 11, 30)).size(), 3u);
}

TEST_P(LecturaComprobantes, EachWithholdingsFileReadsItsKindAndJurisdictionAboveZero)
{
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CUIT, IGRBRT) VALUES "
                           "('0000012', 'Ferreteria Sur SA', '30-71234567-9', '123456')"));
    // The receipt that the withholdings hang from. Its total of 9000 has to come back as the total
    // of the voucher in each of them.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, TOTALML) VALUES "
                           "('0000012', '000000000001', 'RC', 9000)"));
    const QString columnas = QStringLiteral(
        "INSERT INTO CTACLIRETEN (CLIENTE, NROINTERNO, CODIGO, TIPO, JURISDICCION, FECRETEN, "
        "NROOP, IMPRETEN, CARTA, REGIMEN) VALUES ('0000012', '000000000001', 'RC', ");
    const auto dia = [](int d) { return RutinasBaseDatos::FechaSQL(QDate(2026, 11, d)); };
    // One withholding or more for each kind: B depends on the jurisdiction and is told by CF or
    // SF, while the others have it blank. Their dates are out of order on purpose, and the
    // certificate's name identifies each in the results.
    for (const QString &fila : QStringList{
             QStringLiteral("'B', 'CF', ") + dia(5) + QStringLiteral(", '7', 100, 'B2', '')"),
             QStringLiteral("'B', 'SF', ") + dia(5) + QStringLiteral(", '7', 50, 'S1', '')"),
             QStringLiteral("'I', '', ") + dia(4) + QStringLiteral(", '7', 30, 'I1', '831')"),
             QStringLiteral("'G', '', ") + dia(6) + QStringLiteral(", '7', 0, 'G0', '')"),
             QStringLiteral("'N', '', ") + dia(7) + QStringLiteral(", '7', 20, 'N1', '')"),
             QStringLiteral("'T', '', ") + dia(2) + QStringLiteral(", '7', 10, 'T1', '')")})
        ejecuto(columnas + fila);
    // Its type and jurisdiction are those of the Capital Federal file, but its internal number has
    // no voucher behind it, so it must not appear.
    ejecuto(QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE, NROINTERNO, CODIGO, TIPO, "
                           "JURISDICCION, FECRETEN, NROOP, IMPRETEN, CARTA) VALUES ('0000012', "
                           "'000000000002', 'RC', 'B', 'CF', ") +
            dia(3) + QStringLiteral(", '8', 40, 'B1')"));
    const auto cartas = [](ClaseRetencion clase) {
        QStringList v;
        for (const Retencion &r : LeoRetenciones(QDate(2026, 11, 1), QDate(2026, 11, 30), clase))
            v << r.carta;
        return v;
    };
    // Types T and N both belong to the SUSS file and come by date: T1 of day 2 goes before N1 of
    // day 7, which was inserted first.
    EXPECT_EQ(cartas(ClaseRetencion::Suss), (QStringList{"T1", "N1"}));
    EXPECT_EQ(cartas(ClaseRetencion::Ganancias), QStringList{}) << "a withholding of 0";
    EXPECT_EQ(cartas(ClaseRetencion::SantaFe), QStringList{"S1"});
    EXPECT_EQ(cartas(ClaseRetencion::CapitalFederal), QStringList{"B2"})
        << "one without its voucher is not listed";
    const std::vector<Retencion> iva =
        LeoRetenciones(QDate(2026, 11, 1), QDate(2026, 11, 30), ClaseRetencion::Iva);
    ASSERT_EQ(iva.size(), 1u);
    // The regime stored in the row, which the IVA file prefers to the typed one.
    EXPECT_EQ(iva[0].regimen, QLatin1String("831"));
    EXPECT_EQ(iva[0].cuit, QLatin1String("30-71234567-9"));
    EXPECT_DOUBLE_EQ(iva[0].importe, 30);
    const std::vector<Retencion> capital =
        LeoRetenciones(QDate(2026, 11, 1), QDate(2026, 11, 30), ClaseRetencion::CapitalFederal);
    ASSERT_EQ(capital.size(), 1u);
    EXPECT_DOUBLE_EQ(capital[0].totalComprobante, 9000);
    EXPECT_EQ(capital[0].ingresosBrutos, QLatin1String("123456"));
}

TEST_P(LecturaComprobantes, TheGrossIncomeSelectionKeepsTheJurisdictionsLivePerceptions)
{
    filaTablas(QStringLiteral("SI121FA"), kFactura);
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, IGRBRT) VALUES ('0000012', "
                           "'Ferreteria Sur SA', '905-1')"));
    const QString comprobante = QStringLiteral(
        "INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, NROREAL, NROREALCLI, "
        "FECEMISION, INGBRT, FECANULACION) VALUES ('0000012', ");
    const QString dia = RutinasBaseDatos::FechaSQL(QDate(2026, 11, 10));
    const QString percepcion = QStringLiteral(
        "INSERT INTO CTACLIPERCEP (CLIENTE, NROINTERNO, CODIGO, JURISDICCION, SITUACION, "
        "ALICUOTA, IMPORTEML) VALUES ('0000012', ");
    // Four vouchers alike except the fourth, which has an annulment date. Their gross-income
    // number is 0, so that PreparoFila has to take the customer's.
    for (const char *n : {"1", "2", "3", "4"})
        ejecuto(comprobante +
                QStringLiteral("'00000000000%1', 'FA', 'A', '00010000000%1', "
                               "'0000012', ")
                    .arg(QLatin1String(n)) +
                dia + QStringLiteral(", '0', ") +
                (QLatin1String(n) == QLatin1String("4") ? dia : QStringLiteral("NULL")) +
                QLatin1Char(')'));
    // Each perception after this one fails a single condition: an amount of 0, another
    // jurisdiction, and an annulled voucher. The first has to be the one that comes back.
    ejecuto(percepcion + QStringLiteral("'000000000001', 'FA', 'CO', '2', 1.5, 30)"));
    ejecuto(percepcion + QStringLiteral("'000000000002', 'FA', 'CO', '1', 1.5, 0)"));
    ejecuto(percepcion + QStringLiteral("'000000000003', 'FA', 'CF', '1', 1.5, 20)"));
    ejecuto(percepcion + QStringLiteral("'000000000004', 'FA', 'CO', '1', 1.5, 10)"));

    const std::vector<Comprobante> c = LeoComprobantes(
        QDate(2026, 11, 1), QDate(2026, 11, 30), Seleccion::PercepcionIB, QStringLiteral("CO"));
    ASSERT_EQ(c.size(), 1u) << "not of another jurisdiction, nor 0, nor annulled";
    EXPECT_EQ(c[0].nroReal, QLatin1String("000100000001"));
    EXPECT_DOUBLE_EQ(c[0].percepcion.importe, 30);
    EXPECT_DOUBLE_EQ(c[0].percepcion.alicuota, 1.5);
    EXPECT_EQ(c[0].percepcion.situacion, QLatin1String("2"));
    // The customer's number has come along with the selection, and the voucher's 0 gives way to
    // it.
    EXPECT_EQ(PreparoFila(c[0]).ingresosBrutos, QLatin1String("905-1"));
}

// A run of the selection walks it as it writes: each voucher a step of the progress against
// their number counted first, those left out of the VAT book counted on the way, and a cancel
// midway leaves the connection free for the next run.
TEST_P(LecturaComprobantes, ARunOfTheSelectionTellsItsProgressAndCountsTheVouchersLeftOut)
{
    filaTablas(QStringLiteral("SI121FA"), kFactura);
    // Class and sign are those of an invoice, but position 26 is blank, so vouchers with this code
    // are read by the selection and left out by Incluido.
    filaTablas(QStringLiteral("SI121FX"), funcion({{16, "FC"}, {60, "+"}})); // not for the book
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('0000012', "
                           "'Ferreteria Sur SA')"));
    for (const char *n : {"1", "2", "3", "4"})
        percibido(n, "901234567", "CF", "1", 3, 30);
    // The code is changed in both tables, because it is part of what ties a perception to its
    // voucher; changed in one alone, the perception would no longer be found.
    for (const char *tabla : {"CTACLICOMP", "CTACLIPERCEP"})
        ejecuto(QStringLiteral("UPDATE %1 SET CODIGO = 'FX' WHERE NROINTERNO IN "
                               "('000000000002', '000000000004')")
                    .arg(QLatin1String(tabla)));
    // Voucher 4 is now out for two reasons: its code and its branch, which the request does not
    // list. The IVA sales run below shows which of the two decides the count.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET NROREAL = '000200000004' WHERE NROINTERNO = "
                           "'000000000004'"));
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    // The IVA sales file of branches 0001 and 0003.
    const SoporteClientes::Pedido p = pedido(carpeta.path() + QLatin1Char('/'));
    // Builds the selection anew for each run, so that none starts from one already walked.
    const auto capital = [&]() {
        return Comprobantes::DelPeriodo(p.desde, p.hasta, Seleccion::PercepcionIB,
                                        QStringLiteral("CF"));
    };
    std::vector<std::pair<int, int>> pasos;
    const Avance anoto = [&pasos](int hecho, int total) {
        pasos.emplace_back(hecho, total);
        return true;
    };
    // The four vouchers count as steps, including the two that are left out, so the progress
    // reaches its total.
    const std::vector<std::pair<int, int>> cuatro = {{1, 4}, {2, 4}, {3, 4}, {4, 4}};

    ArchivosDeSalida cancelada(p.titulo);
    ResumenArchivos resumen;
    // The walk is cut at its second voucher, with the query still open. The same selection is run
    // again below on the same connection, which would fail if the first had not released it.
    EXPECT_EQ(GeneroPercepcionesCapital(p, capital(), cancelada, resumen,
                                        [](int hecho, int) { return hecho < 2; }),
              Resultado::Cancelado);
    EXPECT_TRUE(resumen.Archivos().empty());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList());

    ArchivosDeSalida archivos(p.titulo);
    ASSERT_EQ(GeneroPercepcionesCapital(p, capital(), archivos, resumen, anoto), Resultado::Hecho);
    EXPECT_EQ(pasos, cuatro);
    ASSERT_EQ(resumen.Archivos().size(), 2u);
    EXPECT_EQ(resumen.Archivos()[0].registros, 2) << "the invoices of the book";
    // Vouchers 2 and 4, with the code that is not for the book. The notes file, which has no
    // records, gives the same number, as both files come from one walk.
    EXPECT_EQ(resumen.Archivos()[0].omitidos, 2);
    EXPECT_EQ(resumen.Archivos()[1].omitidos, 2);

    pasos.clear();
    ArchivosDeSalida ventas(p.titulo);
    ResumenArchivos resumenVentas;
    ASSERT_EQ(GeneroIvaVentas(p, kEmpresa, Comprobantes::DelPeriodo(p.desde, p.hasta), ventas,
                              resumenVentas, anoto),
              Resultado::Hecho);
    EXPECT_EQ(pasos, cuatro);
    ASSERT_EQ(resumenVentas.Archivos().size(), 1u);
    EXPECT_EQ(resumenVentas.Archivos()[0].registros, 2);
    // Voucher 2 alone is counted. The branch is looked at before the book: a voucher the user did
    // not ask for is not one that was left out.
    EXPECT_EQ(resumenVentas.Archivos()[0].omitidos, 1) << "that of branch 0002 is not asked for";
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// A voucher another workstation posts after the count, before the walk reads the selection:
// the walk meets one voucher more than counted, and the total grows with it instead of being
// passed.
TEST_P(LecturaComprobantes, AVoucherPostedBetweenTheCountAndTheWalkRaisesTheTotal)
{
    filaTablas(QStringLiteral("SI121FA"), kFactura);
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('0000012', "
                           "'Ferreteria Sur SA')"));
    for (const char *n : {"1", "2"})
        percibido(n, "901234567", "CF", "1", 3, 30);
    // A second connection to the same test database, so that the insertion below comes from
    // outside the run, as it would from another user.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    bool posteado = false;
    // The interceptor sees each statement before it is executed. The walk's is known by its
    // FUNCION column, which the count does not have, so the voucher enters after the count and
    // before the walk. Returning nullopt lets the statement go on.
    ConexionGestion->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
        if (!posteado && sentencia.contains(QLatin1String(" AS FUNCION"))) {
            // Set before posting, so that a later statement with the same column does not post the
            // voucher again.
            posteado = true;
            otro.actuo([this] { percibido("3", "901234567", "CF", "1", 3, 30); });
        }
        return std::nullopt;
    });
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    const SoporteClientes::Pedido p = pedido(carpeta.path() + QLatin1Char('/'));
    std::vector<std::pair<int, int>> pasos;
    ArchivosDeSalida ventas(p.titulo);
    ResumenArchivos resumen;
    const Resultado r = GeneroIvaVentas(p, kEmpresa, Comprobantes::DelPeriodo(p.desde, p.hasta),
                                        ventas, resumen, [&pasos](int hecho, int total) {
                                            pasos.emplace_back(hecho, total);
                                            return true;
                                        });
    // Removed before any ASSERT can leave the test, since the lambda refers to local variables
    // that would be gone while the connection lives on.
    ConexionGestion->setInterceptor({});
    // Without this check the test could pass for the wrong reason, or fail in an unclear way, if
    // the walk's statement changed and the interceptor no longer recognised it.
    ASSERT_TRUE(posteado);
    ASSERT_EQ(r, Resultado::Hecho);
    // The count said 2, and the first two steps show it. At the third the total rises to 3, so the
    // progress is never beyond its total.
    EXPECT_EQ(pasos, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 3}}));
    ASSERT_EQ(resumen.Archivos().size(), 1u);
    EXPECT_EQ(resumen.Archivos()[0].registros, 3);
}

// A selection the database refuses to open is a failed run, the program's fatal end begun: its
// files are dropped, never named as a run of no vouchers.
TEST_P(LecturaComprobantes, ASelectionTheDatabaseRefusesFailsTheRunAndNamesNoFile)
{
    filaTablas(QStringLiteral("SI121FA"), kFactura);
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('0000012', "
                           "'Ferreteria Sur SA')"));
    percibido("1", "901234567", "CF", "1", 3, 30);
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    const SoporteClientes::Pedido p = pedido(carpeta.path() + QLatin1Char('/'));
    ArchivosDeSalida archivos(p.titulo);
    ResumenArchivos resumen;
    {
        // The walk's own statement, not the count before it.
        const SentenciaRechazada rechazo(Gestion(), QStringLiteral("SELECT C.CLIENTE"));
        EXPECT_EQ(GeneroIvaVentas(p, kEmpresa, Comprobantes::DelPeriodo(p.desde, p.hasta), archivos,
                                  resumen, [](int, int) { return true; }),
                  Resultado::Fallido);
    }
    EXPECT_TRUE(resumen.Archivos().empty());
    // No file at all, which sets this apart from a run without vouchers, a success that is told as
    // such.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList());
    // The fatal end is recorded by the fixture instead of closing the test program. It must have
    // been asked for exactly once.
    EXPECT_EQ(finales.size(), 1);
}

TEST_P(LecturaComprobantes, ACapitalCreditNoteComesWithTheVoucherItWasAppliedTo)
{
    filaTablas(QStringLiteral("SI121FA"), kFactura);
    filaTablas(QStringLiteral("SI121NC"), kNotaCredito);
    ejecuto(QStringLiteral(
        "INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('0000012', 'Ferreteria Sur SA')"));
    const QString dia = RutinasBaseDatos::FechaSQL(QDate(2026, 11, 10));
    // Two credit notes with consecutive numbers, 301 and 302, equal but for the application that
    // the first is given below.
    for (const char *n : {"1", "2"})
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, "
                               "NROREAL, NROREALCLI, FECEMISION) VALUES ('0000012', "
                               "'00000000000%1', 'NC', 'A', '00010000030%1', '0000012', ")
                    .arg(QLatin1String(n)) +
                dia + QLatin1Char(')'));
    // The perceptions of the notes are negative, and the selection has to keep them: its condition
    // is an amount other than 0 and not one above it.
    for (const char *n : {"1", "2"})
        ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE, NROINTERNO, CODIGO, "
                               "JURISDICCION, SITUACION, ALICUOTA, IMPORTEML) VALUES ('0000012', "
                               "'00000000000%1', 'NC', 'CF', '1', 3, -30)")
                    .arg(QLatin1String(n)));
    // The invoice's head row, and the first note's application to it.
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE, CABEZA, CODCABEZA, APLICADO, "
                           "CODAPLICAD, NROINTERNO, LETRA, NROREAL, FECEMISION) VALUES "
                           "('0000012', '000000000009', 'FA', '000000000000', 'FA', "
                           "'000000000009', 'A', '000100000099', ") +
            RutinasBaseDatos::FechaSQL(QDate(2026, 10, 28)) + QLatin1Char(')'));
    // The application has the invoice as its head and the note as what is applied to it. The note
    // is found by its number and code, and the head leads to the invoice.
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE, CABEZA, CODCABEZA, APLICADO, "
                           "CODAPLICAD, NROINTERNO) VALUES ('0000012', '000000000009', 'FA', "
                           "'000000000001', 'NC', '000000000001')"));

    const std::vector<Comprobante> c = LeoComprobantes(
        QDate(2026, 11, 1), QDate(2026, 11, 30), Seleccion::PercepcionIB, QStringLiteral("CF"));
    ASSERT_EQ(c.size(), 2u);
    // The invoice has no row among the vouchers, only its head row in the account, so number,
    // letter and date must come from there. Its date is before the period and it is read even so;
    // the rule about the period belongs to the writer.
    ASSERT_TRUE(c[0].aplicado.has_value());
    EXPECT_EQ(c[0].aplicado->nroReal, QLatin1String("000100000099"));
    EXPECT_EQ(c[0].aplicado->letra, QLatin1String("A"));
    EXPECT_EQ(c[0].aplicado->emision, QDate(2026, 10, 28));
    EXPECT_EQ(c[0].aplicado->funcion, kFactura);
    EXPECT_FALSE(c[1].aplicado.has_value()) << "a note applied to nothing";
}

TEST_P(LecturaComprobantes, CordobasVouchersComeByNumberAndANoteWithItsInvoicesPerception)
{
    filaTablas(QStringLiteral("SI121FA"), kFactura);
    filaTablas(QStringLiteral("SI121NC"), kNotaCredito);
    ejecuto(QStringLiteral(
        "INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('0000012', 'Ferreteria Sur SA')"));
    // The invoices are inserted out of number order. The one numbered 1 has a perception of 0,
    // which this selection keeps and the plain one does not, and the one numbered 3 is of another
    // jurisdiction.
    percibido("2", "", "CB", "1", 1.5, 30);
    percibido("1", "", "CB", "1", 0, 0);
    percibido("3", "", "SL", "1", 1.5, 30);
    // Two notes issued before the invoices: the first applied to invoice 2, the second to
    // nothing.
    for (const char *n : {"7", "8"}) {
        // Earlier dates with higher numbers: if the selection went by date, the notes would come
        // before the invoices, and the order checked below would fail.
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, "
                               "NROREAL, NROREALCLI, FECEMISION) VALUES ('0000012', "
                               "'00000000000%1', 'NC', 'A', '00010000000%1', '0000012', ")
                    .arg(QLatin1String(n)) +
                RutinasBaseDatos::FechaSQL(QDate(2026, 11, 3)) + QLatin1Char(')'));
        ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE, NROINTERNO, CODIGO, "
                               "JURISDICCION, SITUACION, ALICUOTA, IMPORTEML) VALUES ('0000012', "
                               "'00000000000%1', 'NC', 'CB', '1', 1.5, 12)")
                    .arg(QLatin1String(n)));
    }
    // Only the application is inserted, without a head row for the invoice. For this file the
    // invoice's data has to come from its voucher, unlike the Capital selection tested before.
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE, CABEZA, CODCABEZA, APLICADO, "
                           "CODAPLICAD, NROINTERNO) VALUES ('0000012', '000000000002', 'FA', "
                           "'000000000007', 'NC', '000000000007')"));

    const std::vector<Comprobante> c =
        LeoComprobantes(QDate(2026, 11, 1), QDate(2026, 11, 30), Seleccion::PercepcionIBConCeros,
                        QStringLiteral("CB"));
    QStringList numeros;
    for (const Comprobante &v : c)
        numeros << v.nroReal;
    EXPECT_EQ(numeros,
              (QStringList{QStringLiteral("000100000001"), QStringLiteral("000100000002"),
                           QStringLiteral("000100000007"), QStringLiteral("000100000008")}))
        << "by number, a perception of 0 too, San Luis' left out";
    // Asserted on its own, as the comparison of numbers above lets the test go on and the lines
    // below index up to the fourth.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_FALSE(c[0].aplicado.has_value()) << "an invoice";
    ASSERT_TRUE(c[2].aplicado.has_value());
    EXPECT_EQ(c[2].aplicado->nroReal, QLatin1String("000100000002"));
    EXPECT_EQ(c[2].aplicado->letra, QLatin1String("A"));
    EXPECT_EQ(c[2].aplicado->emision, QDate(2026, 11, 10));
    ASSERT_TRUE(c[2].aplicado->percepcion.has_value());
    // The perception is that of invoice 2, 30, and not the note's own 12. The 06 line of the
    // Córdoba file needs both.
    EXPECT_DOUBLE_EQ(*c[2].aplicado->percepcion, 30);
    EXPECT_FALSE(c[3].aplicado.has_value()) << "a note applied to nothing";
}

TEST_P(LecturaComprobantes, TucumansRegisterHasOneLinePerCustomerCuitAndNumber)
{
    filaTablas(QStringLiteral("SI031TU"), QStringLiteral("Tucuman"));
    filaTablas(QStringLiteral("SI211L"), funcion({{21, "L"}}));
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CODIGOCUIT, PROVINCIA) "
                           "VALUES ('0000012', 'Ferreteria Sur SA', 'L', 'TU')"));
    // Three vouchers of one customer, two of them with the same gross-income number. Rate and
    // amount are 0, which must not keep the customer out of the register.
    for (const auto &[n, ingresos] :
         {std::pair{"1", "901-1"}, std::pair{"2", "901-1"}, std::pair{"3", "902-2"}})
        percibido(n, ingresos, "TU", "1", 0, 0);
    const std::vector<Percibido> padron =
        LeoPadron(QDate(2026, 11, 1), QDate(2026, 11, 30), JurisdiccionPadron::Tucuman);
    // Vouchers 1 and 2 share a line and voucher 3, with another number, has its own. The CUIT is
    // the same in the three.
    ASSERT_EQ(padron.size(), 2u) << "two numbers, two lines";
    EXPECT_EQ(padron[0].ingresosBrutos, QLatin1String("901-1"));
    EXPECT_EQ(padron[1].ingresosBrutos, QLatin1String("902-2"));
    EXPECT_EQ(padron[0].documento, QLatin1String("86"));
    EXPECT_EQ(padron[0].provincia.trimmed(), QLatin1String("Tucuman"));
    // The register and the perceptions file have to agree: the selection used for this file counts
    // the same vouchers of 0, while the plain selection below finds none.
    EXPECT_EQ(LeoComprobantes(QDate(2026, 11, 1), QDate(2026, 11, 30),
                              Seleccion::PercepcionIBConCeros, QStringLiteral("TU"))
                  .size(),
              3u)
        << "perceptions of 0 too";
    EXPECT_TRUE(LeoComprobantes(QDate(2026, 11, 1), QDate(2026, 11, 30), Seleccion::PercepcionIB,
                                QStringLiteral("TU"))
                    .empty());
}

TEST_P(LecturaComprobantes, SanLuisRegisterTellsACustomersNumbersAndSituationsApart)
{
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, PROVINCIA) VALUES ('0000012', "
                           "'Ferreteria', 'SL')"));
    // Vouchers 1 and 2 are equal in number and situation and make one line. The third changes the
    // number and the fourth the situation, and each has to open a line of its own.
    percibido("1", "901-1", "SL", "1", 1, 5);
    percibido("2", "901-1", "SL", "1", 1, 5);
    percibido("3", "902-2", "SL", "1", 1, 5);
    percibido("4", "901-1", "SL", "2", 1, 5);
    const std::vector<Percibido> padron =
        LeoPadron(QDate(2026, 11, 1), QDate(2026, 11, 30), JurisdiccionPadron::SanLuis);
    ASSERT_EQ(padron.size(), 3u);
    // Number and situation are joined to compare both at once: 901-1 and 1 give 901-11. The three
    // lines come by number and then by situation, so the fourth voucher's goes before the third's.
    EXPECT_EQ(padron[0].ingresosBrutos + padron[0].situacion, QLatin1String("901-11"));
    EXPECT_EQ(padron[1].ingresosBrutos + padron[1].situacion, QLatin1String("901-12"));
    EXPECT_EQ(padron[2].ingresosBrutos + padron[2].situacion, QLatin1String("902-21"));
}

// TEST_P defines the tests but does not run them without parameters; this line gives the suite its
// engines, so the tests above are repeated for each.
TMOX_MOTORES_DE_PRUEBA(LecturaComprobantes);

// The branch picker over the branches family of the coded table.
class ElegirSucursales : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The base class has to prepare the connection and its tables before any row can be
        // inserted.
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base's SetUp returns from that function and not from
        // this one. Without this check the insertions would go on without a database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The key ends in the branch's code and the text is its name. The numbers are not
        // consecutive, so that a code can't be mistaken for a place in the list.
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        filaTablas(QStringLiteral("SI2610003"), QStringLiteral("Sucursal Rosario"));
        filaTablas(QStringLiteral("SI2610007"), QStringLiteral("Sucursal Mendoza"));
    }
};

TEST_P(ElegirSucursales, TheChosenBranchesComeBackInListOrderAndNoneIsRefused)
{
    // The choice made on the list, the button pressed, the answer expected and how many messages
    // it brings.
    struct Caso
    {
        const char *nombre;
        std::function<void(FRMSMSucursal &)> eleccion;
        const char *boton;
        const char *respuesta;
        int mensajes;
    };
    // The click goes to the list's viewport, since that is the widget that receives the mouse in a
    // Qt item view.
    const auto clicDerecho = [](FRMSMSucursal &v) {
        QTest::mouseClick(v.Lista()->viewport(), Qt::RightButton);
    };
    // The answer has the codes in the list's order, each followed by a slash. The picker opens
    // with its three branches selected, so one inversion leaves none and accepting is refused.
    // Cancelling gives an empty answer even with the three still selected.
    const Caso casos[] = {
        {"all offered selected", {}, "CMDAceptar", "0001/0003/0007/", 0},
        {"one left out", [](FRMSMSucursal &v) { v.Lista()->setSelected(1, false); }, "CMDAceptar",
         "0001/0007/", 0},
        {"a right click inverts the selection", clicDerecho, "CMDAceptar", "", 1},
        {"twice puts it back",
         [clicDerecho](FRMSMSucursal &v) {
             clicDerecho(v);
             clicDerecho(v);
         },
         "CMDAceptar", "0001/0003/0007/", 0},
        {"cancelled", {}, "CMDCancelar", "", 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos.sinRespuestas();
        // The messages of earlier cases stay in the list, so the number for this one is taken as a
        // difference.
        const qsizetype antes = dialogos.textos().size();
        // A new picker for each case, so that the selection starts whole again.
        FRMSMSucursal v;
        v.show();
        ASSERT_EQ(v.Lista()->ListCount(), 3);
        EXPECT_EQ(v.Lista()->List(1), QStringLiteral("0003-Sucursal Rosario"));
        if (caso.eleccion)
            caso.eleccion(v);
        // The button is looked up by its object name and clicked as the user would, which also
        // covers the connection between the button and its action.
        v.findChild<QPushButton *>(QLatin1String(caso.boton))->click();
        EXPECT_EQ(v.Respuesta(), QLatin1String(caso.respuesta));
        // ASSERT, since the last message is read only when there has to be one.
        ASSERT_EQ(dialogos.textos().size() - antes, caso.mensajes);
        if (caso.mensajes) {
            EXPECT_EQ(dialogos.textos().last(),
                      QStringLiteral("No se ha seleccionado ninguna Sucursal."));
            EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Sucursales A Procesar"));
            // After the refusal the user can correct the selection, without opening the picker
            // again.
            EXPECT_TRUE(v.isVisible()) << "the picker stays open";
        } else {
            // The window may take a turn of the event loop to close, so the check waits for it
            // instead of looking at once.
            EXPECT_TRUE(QTest::qWaitFor([&v] { return !v.isVisible(); }));
        }
    }
    // None of the cases, the refused one included, may bring the program to a fatal end.
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ElegirSucursales);

} // namespace PruebaSoporteClientes
