// Paraguay's sales and purchase book files: the document types, the records against lines
// written by hand and read back by their tables, and the runs of a month on each engine with
// what they leave out, how the sales book is split and consolidated, where a run stops and what
// a stopped run leaves behind.

#include "CodePage.h"
#include "Conexiones.h"
#include "CorridaDeArchivos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMSoporteLibroVentasCompras.h"
#include "LibrosParaguay.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "RellenoDePrueba.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using LibrosParaguay::Libro;

// The lines of a book file, each read back by the header's or the details' table.
QStringList lineasLeidas(const QString &ruta, Libro libro)
{
    // A missing file gives a marker line instead of an empty list, so a comparison fails with a
    // readable difference.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no existe>")};
    QStringList lineas;
    while (!f.atEnd()) {
        const QByteArray linea = f.readLine();
        // The first line is the header and the rest are details; the list still being empty is
        // what tells them apart, so the line must be read by its table before it is appended.
        LeoTabuladoPorSuTabla(lineas.isEmpty() ? LibrosParaguay::TablaCabecera(libro)
                                               : LibrosParaguay::TablaDetalle(libro),
                              linea);
        // Drops the CR and LF and decodes Windows-1252, which the accented names need in order to
        // compare equal.
        lineas << CodePage::desdeWindows1252(linea.chopped(2));
    }
    return lineas;
}

// Fills the global company data with the values that the expected headers repeat, such as
// 80012345-6, which comes out as two fields, 80012345 and 6. It saves nothing: the caller has to
// keep a copy beforehand and put it back.
void empresaParaguaya()
{
    DatosGenerales.PAIS = QStringLiteral("P");
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Paraguaya S.A.");
    DatosGenerales.CuitNumero = QStringLiteral("80012345-6");
    DatosGenerales.CUITRLNumero = QStringLiteral("1234567-8");
    DatosGenerales.NombreRL = QStringLiteral("Juan Representante");
    DatosGenerales.Exportador = QStringLiteral("N");
    DatosGenerales.DecimalImporte = 0;
}

TEST(LibrosParaguayTipos, CodigoComprobanteSETPorSuTabla)
{
    struct Caso
    {
        const char *clase, *letra, *identificador, *clasificacion, *documento, *tipo;
    };
    // The type depends on several columns together, so neighbouring rows change one or two of
    // them. For a supplier, letter E gives 4 whatever the identifier; SE or SP turns the 4 of
    // 99999901 into 8; and 80029222 stays at 4 even with SE or SP, where 80022222 with Z and SE
    // gives 8. RC and OP have no type and give an empty string.
    const Caso casos[] = {
        {"FC", "A", "80011111", "N", "80", "1"},
        {"FO", " ", "80011111", "N", "", "1"},
        {"TQ", " ", "44444401", "N", "80", "6"},
        {"ND", "A", "1", "N", "80", "2"},
        {"DP", "A", "1", "N", "80", "2"},
        {"NC", "A", "1", "N", "80", "3"},
        {"CP", "A", "1", "N", "80", "3"},
        {"FN", "A", "1", "N", "80", "3"},
        {"RC", "A", "1", "N", "80", ""},
        {"OP", "A", "1", "N", "80", ""},
        // Suppliers' invoices: a taxpayer, a person, a self-invoice, imports and services.
        {"FP", "A", "80022222", "", "80", "1"},
        {"FF", "A", "80022222", "", "86", "1"},
        {"FP", "A", "1234567", "", "11", "5"},
        {"FP", "A", "55555501", "", "80", "5"},
        {"FP", "E", "80022222", "", "80", "4"},
        {"FP", "Z", "80022222", "SE", "80", "8"},
        {"FP", "A", "99999901", "", "80", "4"},
        {"FP", "A", "99999901", "SE", "80", "8"},
        {"FP", "A", "99999901", "SP", "80", "8"},
        {"FP", "E", "1234567", "", "11", "4"},
        {"FP", "A", "80029222", "SE", "80", "4"},
        {"FF", "Z", "80029222", "SP", "11", "4"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(LibrosParaguay::CodigoComprobanteSET(
                      QLatin1String(c.clase), QLatin1String(c.letra),
                      QLatin1String(c.identificador), QLatin1String(c.clasificacion),
                      QLatin1String(c.documento)),
                  QLatin1String(c.tipo))
            << c.clase << " " << c.letra << " " << c.identificador << " " << c.clasificacion << " "
            << c.documento;
}

TEST(LibrosParaguayRegistros, CabecerasYDetallesDeAmbosLibros)
{
    // The company's data put back for the cases that run after this one.
    const auto restauro = qScopeGuard([datos = DatosGenerales] { DatosGenerales = datos; });
    // Must come after the guard above, which copies the company's data at the moment it is
    // created.
    empresaParaguaya();
    LibrosParaguay::Cabecera c;
    c.anio = 2024;
    c.mes = 4;
    c.condicion = QStringLiteral("2");
    c.registros = 3;
    c.total = 1500000;
    QString motivo;
    auto cabecera = LibrosParaguay::ArmoCabecera(Libro::Ventas, c, &motivo);
    // Without a header the pointer-like result is empty, so the case stops here, showing the
    // reason given in motivo, before it is dereferenced.
    ASSERT_TRUE(cabecera) << motivo.toStdString();
    // The condition is the third field, and the codes after it differ between the two books. Both
    // identifiers are split at their hyphen. A number that is not negative carries a blank where
    // the minus sign would go, hence " 3" and " 1500000".
    EXPECT_EQ(*cabecera, QByteArray("1\t202404\t2\t921\t221\t80012345\t6\tEmpresa Paraguaya "
                                    "S.A.\t1234567\t8\tJuan Representante\t 3\t 1500000\r\n"));
    LeoTabuladoPorSuTabla(LibrosParaguay::TablaCabecera(Libro::Ventas), *cabecera);

    // An exporter shows as a last field "SI", which the purchase header has and the sales header
    // lacks.
    DatosGenerales.Exportador = QStringLiteral("S");
    DatosGenerales.CUITRLNumero.clear();
    c.registros = 0;
    c.total = 0;
    cabecera = LibrosParaguay::ArmoCabecera(Libro::Compras, c, &motivo);
    ASSERT_TRUE(cabecera) << motivo.toStdString();
    EXPECT_EQ(*cabecera, QByteArray("1\t202404\t2\t911\t211\t80012345\t6\tEmpresa Paraguaya "
                                    "S.A.\t\t0\tJuan Representante\t 0\t 0\tSI\r\n"))
        << "no representative: an empty field and \"0\"";
    LeoTabuladoPorSuTabla(LibrosParaguay::TablaCabecera(Libro::Compras), *cabecera);

    LibrosParaguay::Detalle d;
    // Without a hyphen the last character is taken as the check digit, here a letter: A12345 and
    // B.
    d.identificador = QStringLiteral("A12345B");
    // Characters that would break the record are replaced one by one by blanks and the ends are
    // trimmed: the tab leaves one blank, CR and LF leave two.
    d.nombre = QStringLiteral("  Nombre\tcon\r\nsaltos  ");
    d.tipo = QStringLiteral("1");
    d.numero = QStringLiteral("001-001-0000042");
    d.fecha = QDate(2024, 4, 3);
    d.gravado10 = 1000;
    d.iva10 = 100;
    // Amounts are written in whole units, so 200.4 comes out as 200.
    d.gravadoOtra = 200.4;
    d.ivaOtra = -10;
    d.exento = 0;
    d.total = 1290;
    d.timbrado = QStringLiteral("12345678");
    d.operacion = QStringLiteral("3");
    const auto venta = LibrosParaguay::ArmoDetalle(Libro::Ventas, d, &motivo);
    ASSERT_TRUE(venta) << motivo.toStdString();
    // The sales record ends with the voucher's total and carries neither timbrado nor operation.
    // The negative VAT is written "-10", its sign taking the place of the blank.
    EXPECT_EQ(*venta, QByteArray("2\tA12345\tB\tNombre con  saltos\t1\t001-001-0000042\t03/04/"
                                 "2024\t 1000\t 100\t 200\t-10\t 0\t 1290\r\n"));
    LeoTabuladoPorSuTabla(LibrosParaguay::TablaDetalle(Libro::Ventas), *venta);
    const auto compra = LibrosParaguay::ArmoDetalle(Libro::Compras, d, &motivo);
    ASSERT_TRUE(compra) << motivo.toStdString();
    // The same data in the purchase layout: the timbrado goes before the type, and the operation
    // closes the line in place of the total.
    EXPECT_EQ(*compra, QByteArray("2\tA12345\tB\tNombre con  saltos\t12345678\t1\t001-001-"
                                  "0000042\t03/04/2024\t 1000\t 100\t 200\t-10\t 0\t3\r\n"));
    LeoTabuladoPorSuTabla(LibrosParaguay::TablaDetalle(Libro::Compras), *compra);
}

// A company of Paraguay with the vouchers of April 2024 of both books.
class LibrosParaguayEnBase : public EmpresaDePrueba
{
protected:
    // Taken at construction, before empresaParaguaya overwrites the global; the cases that change
    // Exportador rely on it too.
    struct DatosGenerales m_datosAntes = DatosGenerales;
    // The company's data put back as the case found it, for the cases that run after.
    void TearDown() override
    {
        DatosGenerales = m_datosAntes;
        EmpresaDePrueba::TearDown();
    }
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // After a skip or a failure in the base there may be no connection to write the rows with.
        if (IsSkipped() || HasFatalFailure())
            return;
        empresaParaguaya();
        ASSERT_TRUE(m_carpeta.isValid());
        m_p.anio = 2024;
        m_p.mes = 4;
        // QTemporaryDir gives its path without a final slash; the request carries the folder with
        // one, and the window is later expected to propose exactly this text.
        m_p.carpeta = m_carpeta.path() + u'/';
        // Description, kind, in the VAT books (26) and sign (60).
        const char *codigos[][5] = {
            {"FC", "Factura Credito", "FC", "S", "+"}, {"TK", "Tique", "TQ", "S", "+"},
            {"NC", "Nota de Credito", "NC", "S", "-"}, {"CP", "Credito Proveed", "CP", "S", "-"},
            {"FP", "Factura Proveed", "FP", "S", "+"}, {"XX", "Fuera de libro", "FC", "N", "+"},
            {"RC", "Recibo", "RC", "S", "-"}};
        for (const auto &c : codigos)
            ASSERT_NO_FATAL_FAILURE(
                filaTablas(QStringLiteral("SI121") + QLatin1String(c[0]),
                           funcionTablas({{1, c[1]}, {16, c[2]}, {26, c[3]}, {60, c[4]}})));
        // One customer for each treatment in the sales book: an ordinary one, the generic
        // 44444401, the diplomats' 77777701, an occasional one whose identifier is blank here and
        // comes from the voucher, and one whose identifier and check digit have letters.
        for (const char *c :
             {"('0000001','Cliente Uno','80011111-1','80')",
              "('0000002','Consumidor','44444401-7','80')",
              "('0000003','Embajada','77777701-0','80')", "('9900001','Ocasionales','','80')",
              "('0000004','Cliente Letras','A12345-B','80')"})
            ASSERT_NO_FATAL_FAILURE(ejecuto(
                QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,CODIGOCUIT) VALUES ") +
                QLatin1String(c)));
        // The second supplier has no check digit, so the book must work it out; the third one's
        // name is replaced in the book by a common one for suppliers abroad.
        for (const char *c : {"('0000001','Proveedor Uno','80022222-2','80')",
                              "('0000002','Proveedor Persona','1234567','11')",
                              "('0000003','Importador','99999901-4','80')"})
            ASSERT_NO_FATAL_FAILURE(ejecuto(
                QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,CODIGOCUIT) VALUES ") +
                QLatin1String(c)));
    }

    // A sale as the cases write it. The fields cuit and razon matter for the occasional customer,
    // whose data are kept in the voucher; an empty cuit or razon is stored as an empty string.
    struct Venta
    {
        const char *cliente, *codigo, *numero;
        QDate emision;
        const char *cuit = "", *razon = "";
        bool anulado = false;
        const char *letra = "A";
    };
    // One rate row of a voucher. In the books the 10 rate has its own base and VAT, the 5 rate
    // goes to the other pair, and a row at 0 adds both its bases to the exempt amount.
    struct Tasa
    {
        double alicuota, gravado, noGravado, iva;
    };

    void venta(const Venta &v, std::initializer_list<Tasa> tasas)
    {
        // The internal number is the last 8 digits, so 000100000010 gives 00000010. The rate rows
        // repeat it with the party and the code, so two vouchers of one party and code must differ
        // in those digits or their rates would mix.
        const QString interno = QString::fromLatin1(v.numero).right(8);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "NROREALCLI,FECEMISION,CUIT,RAZSOCIAL,SIGNO,FECANULACION) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?)"),
            {QLatin1String(v.cliente), interno, QLatin1String(v.codigo), QLatin1String(v.numero),
             QLatin1String(v.letra), QLatin1String(v.cliente), v.emision, QLatin1String(v.cuit),
             QLatin1String(v.razon), QLatin1String(v.codigo) == QLatin1String("NC") ? -1 : 1,
             v.anulado ? QVariant(v.emision) : QVariant()}))
            << ConexionGestion->ErrDescription().toStdString();
        tasasDe(QStringLiteral("CTACLITASAS"), QStringLiteral("CLIENTE"), v.cliente, interno,
                v.codigo, tasas);
    }

    // A purchase as the cases write it. The last group, despacho, aduana, anio and aduanero,
    // serves the import, whose number and amount in the book come from there and not from the
    // voucher's number and rates.
    struct Compra
    {
        const char *proveedor, *codigo, *numero;
        QDate emision, contable;
        const char *operacion = "", *cai = "", *letra = "A";
        const char *despacho = "", *aduana = "", *anio = "";
        double aduanero = 0;
    };

    void compra(const Compra &c, std::initializer_list<Tasa> tasas)
    {
        // Same link as for the sales: the rate rows find their voucher by supplier, these 8 digits
        // and code.
        const QString interno = QString::fromLatin1(c.numero).right(8);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "FECEMISION,FECCONTAB,SIGNO,OPERACION,CAI,DESPACHO,ADUANA,ANIODESP,"
                           "IMPADUANERA,CLASIFICACION) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QLatin1String(c.proveedor), interno, QLatin1String(c.codigo), QLatin1String(c.numero),
             QLatin1String(c.letra), c.emision, c.contable,
             QLatin1String(c.codigo) == QLatin1String("CP") ? -1 : 1, QLatin1String(c.operacion),
             QLatin1String(c.cai), QLatin1String(c.despacho), QLatin1String(c.aduana),
             QLatin1String(c.anio), c.aduanero, QString()}))
            << ConexionGestion->ErrDescription().toStdString();
        tasasDe(QStringLiteral("CTAPROTASAS"), QStringLiteral("PROVEEDOR"), c.proveedor, interno,
                c.codigo, tasas);
    }

    // Writes the rate rows of one voucher, numbered from 1 in the order given. The table and its
    // party column change with the side, CLIENTE or PROVEEDOR, and the remaining columns are the
    // same in both.
    void tasasDe(const QString &tabla, const QString &parte, const char *codigoParte,
                 const QString &interno, const char *codigo, std::initializer_list<Tasa> tasas)
    {
        int n = 0;
        for (const Tasa &t : tasas)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + parte +
                    QStringLiteral(",NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,NOGRAVADOML,IVAML) "
                                   "VALUES (?,?,?,?,?,?,?,?)"),
                {QLatin1String(codigoParte), interno, QLatin1String(codigo), QString::number(++n),
                 t.alicuota, t.gravado, t.noGravado, t.iva}))
                << ConexionGestion->ErrDescription().toStdString();
    }

    // The sales of April, with what the book leaves out.
    void ventasDeAbril()
    {
        // The three rates in one voucher: 1000 + 100 at 10, 200 + 10 at 5, and 50 + 7 = 57 exempt,
        // for a total of 1367.
        venta({"0000001", "FC", "000100000010", QDate(2024, 4, 3)},
              {{10, 1000, 0, 100}, {5, 200, 0, 10}, {0, 50, 7, 0}});
        // Three sales to the generic customer on one day, which consolidate into a single record
        // of 330.
        for (const char *n : {"000100000020", "000100000021", "000100000022"})
            venta({"0000002", "TK", n, QDate(2024, 4, 5)}, {{10, 100, 0, 10}});
        // A sale to the diplomats' identifier, 550 in all; it has a group of its own when
        // consolidating.
        venta({"0000003", "FC", "000100000030", QDate(2024, 4, 6)}, {{10, 500, 0, 50}});
        // The occasional customer: the record must take 5555555-5 and the name from the voucher,
        // as the customer's row has no identifier.
        venta({"9900001", "FC", "000100000040", QDate(2024, 4, 7), "5555555-5", "Juan Ocasional"},
              {{5, 100, 0, 5}});
        // Rounded to whole units after each rate row.
        venta({"0000004", "FC", "000100000050", QDate(2024, 4, 8)}, {{10, 10.4, 0, 1.04}});
        // An internal branch, an annulled voucher, a code out of the books, a kind without a
        // document type and a voucher of May.
        venta({"0000001", "FC", "888800000001", QDate(2024, 4, 9)}, {{10, 1, 0, 0}});
        // These vouchers carry a base of 1, so one that slipped in would change both the record
        // count of 8 and the total of 2693.
        venta({"0000001", "FC", "000100000011", QDate(2024, 4, 9), "", "", true}, {{10, 1, 0, 0}});
        venta({"0000001", "XX", "000100000012", QDate(2024, 4, 9)}, {{10, 1, 0, 0}});
        venta({"0000001", "FC", "000100000013", QDate(2024, 5, 1)}, {{10, 1, 0, 0}});
        // A supplier's credit note issued in March and booked in April.
        compra({"0000001", "CP", "000200000077", QDate(2024, 3, 28), QDate(2024, 4, 2)},
               {{10, 300, 0, 30}});
    }

    // Four supplier invoices and a credit note of the firm, which is stored among the sales yet
    // belongs to the purchase book. In the same way ventasDeAbril stores a supplier's credit note
    // that goes to the sales book, so loading both leaves 8 sales records and 5 purchase records.
    void comprasDeAbril()
    {
        // An ordinary invoice with its timbrado, 12345678, in the CAI column.
        compra({"0000001", "FP", "000300000100", QDate(2024, 4, 10), QDate(2024, 4, 10), "01",
                "12345678"},
               {{10, 1000, 0, 100}});
        // Operation 99 and no CAI: the book is expected to give it type 7, timbrado 0 and its
        // number without hyphens.
        compra({"0000001", "FP", "000300000101", QDate(2024, 4, 11), QDate(2024, 4, 11), "99"},
               {{5, 200, 0, 10}});
        // A person as supplier, type 5, with a base of 50 at rate 0 that must come out as exempt.
        compra({"0000002", "FP", "000400000005", QDate(2024, 4, 12), QDate(2024, 4, 12), "02"},
               {{0, 50, 0, 0}});
        // An import with an empty rate row: its base is the customs amount, 5000.4 written as
        // 5000, and its number is built from the last two digits of the year, the customs office
        // padded to three and the despacho, 24 + 001 + IC04000123X.
        compra({"0000003", "FP", "000500000001", QDate(2024, 4, 15), QDate(2024, 4, 15), "03", "",
                "E", "IC04000123X", "1", "2024", 5000.4},
               {{10, 0, 0, 0}});
        // The firm's own credit note, with its timbrado in the authorisation rows.
        venta({"0000001", "NC", "000100000060", QDate(2024, 4, 20)}, {{10, 100, 0, 10}});
        // The row's key joins the code NC, the branch 0001 and the letter A. A note with another
        // letter therefore finds no timbrado here, which the case of the note with letter B relies
        // on.
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI271NC0001A01"),
                                           QStringLiteral("00000001  00000099  ") +
                                               QStringLiteral("12340000").leftJustified(20) +
                                               QStringLiteral("31/12/2024")));
    }

    // Runs the books that m_p asks for. The return value and r.cancelado say different things: a
    // run cancelled by the user returns true with cancelado set, and one stopped by missing data
    // returns false. Without cancelo the run has no way to be cancelled.
    bool corro(LibrosParaguay::Resultado &r, const std::function<bool()> &cancelo = {})
    {
        return LibrosParaguay::Genero(m_p, cancelo, r);
    }

    // The names in the folder in alphabetical order, to compare whole; a work file left behind by
    // a run would show up here.
    QStringList archivos() const
    {
        return QDir(m_carpeta.path()).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir m_carpeta;
    // As SetUp leaves it, both books are asked for and the sales are not consolidated; the cases
    // switch off the book they do not need.
    LibrosParaguay::Pedido m_p;
};

// The header up to its last fixed field, with condition 1. The cases add the record count and the
// total, and for the purchases also the exporter's mark.
const QString kCabeceraVentas =
    QStringLiteral("1\t202404\t1\t921\t221\t80012345\t6\tEmpresa Paraguaya S.A.\t1234567\t8\tJuan "
                   "Representante\t");
const QString kCabeceraCompras =
    QStringLiteral("1\t202404\t1\t911\t211\t80012345\t6\tEmpresa Paraguaya S.A.\t1234567\t8\tJuan "
                   "Representante\t");

TEST_P(LibrosParaguayEnBase, LibroDeVentasConYSinConsolidar)
{
    ASSERT_NO_FATAL_FAILURE(ventasDeAbril());
    m_p.compras = false;
    const QString ruta = LibrosParaguay::NombreVentas(m_p, 1);
    // The records that are the same in both runs, in two blocks because the vouchers go by date:
    // the generic and diplomats' sales of the 5th and 6th fall between them. The supplier's credit
    // note comes first with its booking date, 02/04, and not with the issue date in March.
    const QStringList comunes[] = {
        {QStringLiteral("2\t80022222\t2\tProveedor Uno\t3\t000-002-0000077\t02/04/2024\t 300\t "
                        "30\t 0\t 0\t 0\t 330"),
         QStringLiteral("2\t80011111\t1\tCliente Uno\t1\t000-001-0000010\t03/04/2024\t 1000\t "
                        "100\t 200\t 10\t 57\t 1367")},
        {QStringLiteral("2\t5555555\t5\tJuan Ocasional\t1\t000-001-0000040\t07/04/2024\t 0\t 0\t "
                        "100\t 5\t 0\t 105"),
         QStringLiteral("2\tA12345\tB\tCliente Letras\t1\t000-001-0000050\t08/04/2024\t 10\t 1\t "
                        "0\t 0\t 0\t 11")}};
    // The date is left open because the consolidated record of this single sale differs from the
    // detailed one only there.
    const QString diplomaticos = QStringLiteral("2\t77777701\t0\tVentas a Agentes Diplomáticos\t1\t"
                                                "000-001-0000030\t%1\t 500\t 50\t 0\t 0\t 0\t 550");

    LibrosParaguay::Resultado r;
    ASSERT_TRUE(corro(r));
    ASSERT_FALSE(r.cancelado);
    // Eight records with VAT included: 330 + 1367 + 3 x 110 + 550 + 105 + 11 = 2693. The credit
    // note adds to the total like the rest.
    QStringList esperado{kCabeceraVentas + QStringLiteral(" 8\t 2693")};
    esperado << comunes[0];
    for (const char *n : {"20", "21", "22"})
        esperado << QStringLiteral("2\t44444401\t7\tConsumidor\t6\t000-001-00000%1\t05/04/2024\t "
                                   "100\t 10\t 0\t 0\t 0\t 110")
                        .arg(QLatin1String(n));
    esperado << diplomaticos.arg(QStringLiteral("06/04/2024")) << comunes[1];
    EXPECT_EQ(lineasLeidas(ruta, Libro::Ventas), esperado);
    ASSERT_EQ(r.resumen.Archivos().size(), 1u);
    EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("LibroVentas_202404_1.TXT"));
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion, QStringLiteral("Libro de Ventas"));
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 8);

    // Consolidated: the generic and diplomats' sales as one record each at the month's end.
    m_p.consolidado = true;
    // The same request over the same folder: the second run has to replace the first book under
    // its name.
    ASSERT_TRUE(corro(r));
    // The three generic sales become one record and the diplomats' stays one, so 8 goes down to 6
    // with the total unchanged. The groups are written after the other records.
    esperado = QStringList{kCabeceraVentas + QStringLiteral(" 6\t 2693")} + comunes[0] + comunes[1];
    // The group adds up base, VAT and total, 3 x 100, 3 x 10 and 3 x 110, and takes 0 as type and
    // number because it stands for several vouchers.
    esperado << QStringLiteral("2\t44444401\t7\tImportes Consolidados\t0\t0\t30/04/2024\t 300\t "
                               "30\t 0\t 0\t 0\t 330")
             << diplomaticos.arg(QStringLiteral("30/04/2024"));
    EXPECT_EQ(lineasLeidas(ruta, Libro::Ventas), esperado);
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 6);
    EXPECT_EQ(archivos(), QStringList{QStringLiteral("LibroVentas_202404_1.TXT")})
        << "no detail file is left beside the book";
}

TEST_P(LibrosParaguayEnBase, UnGrupoQueSumaCeroNoSeEscribe)
{
    venta({"0000002", "TK", "000100000020", QDate(2024, 4, 5)}, {{10, 100, 0, 10}});
    // Cancels the first ticket exactly, 110 - 110 = 0, with negative amounts in the rate row and
    // not through the sign. The group then has nothing to declare, and the book keeps its header
    // with no records.
    venta({"0000002", "TK", "000100000021", QDate(2024, 4, 5)}, {{10, -100, 0, -10}});
    m_p.compras = false;
    m_p.consolidado = true;
    LibrosParaguay::Resultado r;
    ASSERT_TRUE(corro(r));
    EXPECT_EQ(lineasLeidas(LibrosParaguay::NombreVentas(m_p, 1), Libro::Ventas),
              QStringList{kCabeceraVentas + QStringLiteral(" 0\t 0")});
}

TEST_P(LibrosParaguayEnBase, LibroDeComprasConSusTiposYElExportador)
{
    ASSERT_NO_FATAL_FAILURE(comprasDeAbril());
    m_p.ventas = false;
    // The five records in date order, with the operation left open since it depends on whether the
    // company exports.
    const QString detalles[] = {
        QStringLiteral("2\t80022222\t2\tProveedor Uno\t12345678\t1\t000-003-0000100\t10/04/"
                       "2024\t 1000\t 100\t 0\t 0\t 0\t%1"),
        QStringLiteral("2\t80022222\t2\tProveedor Uno\t0\t7\t000300000101\t11/04/2024\t 0\t 0\t "
                       "200\t 10\t 0\t%1"),
        // The person's identifier whole, with the check digit computed for it.
        QStringLiteral("2\t1234567\t9\tProveedor Persona\t0\t5\t000-004-0000005\t12/04/2024\t 0\t "
                       "0\t 0\t 0\t 50\t%1"),
        QStringLiteral("2\t99999901\t4\tProveedores del Exterior\t0\t4\t24001IC04000123X\t15/04/"
                       "2024\t 0\t 0\t 5000\t 0\t 0\t%1"),
        QStringLiteral("2\t80011111\t1\tCliente Uno\t12340000\t3\t000-001-0000060\t20/04/2024\t "
                       "100\t 10\t 0\t 0\t 0\t%1")};
    struct Caso
    {
        const char *exportador, *marca;
        const char *operaciones[5];
    };
    // A company that does not export declares operation 0 throughout. For an exporter 01, 99, 02
    // and 03 become 1, 4, 2 and 3, and the firm's own credit note, which has no operation stored,
    // gets 3.
    const Caso casos[] = {{"N", "NO", {"0", "0", "0", "0", "0"}},
                          {"S", "SI", {"1", "4", "2", "3", "3"}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.exportador);
        DatosGenerales.Exportador = QLatin1String(c.exportador);
        LibrosParaguay::Resultado r;
        ASSERT_TRUE(corro(r));
        // Unlike the sales, this total leaves the VAT out: 1000 + 200 + 50 + 5000 + 100 = 6350.
        QStringList esperado{kCabeceraCompras + QStringLiteral(" 5\t 6350\t") +
                             QLatin1String(c.marca)};
        for (int i = 0; i < 5; ++i)
            esperado << detalles[i].arg(QLatin1String(c.operaciones[i]));
        EXPECT_EQ(lineasLeidas(LibrosParaguay::NombreCompras(m_p), Libro::Compras), esperado);
        ASSERT_EQ(r.resumen.Archivos().size(), 1u);
        EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("LibroCompras_202404.TXT"));
        EXPECT_EQ(r.resumen.Archivos()[0].registros, 5);
    }
    // No message about a missing timbrado: the invoices without one are written with 0, and the
    // firm's note found its own in the authorisation rows.
    EXPECT_TRUE(dialogos.mostrados().empty());
}

TEST_P(LibrosParaguayEnBase, UnaNotaSinTimbradoCancelaSinEscribirNada)
{
    ASSERT_NO_FATAL_FAILURE(comprasDeAbril());
    // Letter B has no authorisation row, as the one stored is for letter A. The note is of the
    // firm's own issue, so the run cannot go on without a timbrado, unlike the supplier invoices
    // that go out with 0.
    venta({"0000001", "NC", "000100000061", QDate(2024, 4, 21), "", "", false, "B"},
          {{10, 1, 0, 0}});
    LibrosParaguay::Resultado r;
    EXPECT_FALSE(corro(r));
    // One message and no more: the run stops at the first note without a timbrado.
    ASSERT_EQ(dialogos.mostrados().size(), 1u);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("Timbrado inexistente para el comprobante NC B 000-001-0000061.\n\n"
                             "Se cancelará el proceso."));
    // The summary stays empty as well, so the caller has no book to announce.
    EXPECT_TRUE(r.resumen.Archivos().empty());
    EXPECT_TRUE(archivos().isEmpty()) << "not even the sales book, finished before it";
}

TEST_P(LibrosParaguayEnBase, UnMesVacioDaLasCabecerasSolas)
{
    LibrosParaguay::Resultado r;
    ASSERT_TRUE(corro(r));
    // A month without vouchers is still declared, with a header that has 0 records and a total of
    // 0. The same goes for the purchases below, whose header keeps the exporter's mark.
    EXPECT_EQ(lineasLeidas(LibrosParaguay::NombreVentas(m_p, 1), Libro::Ventas),
              QStringList{kCabeceraVentas + QStringLiteral(" 0\t 0")});
    EXPECT_EQ(lineasLeidas(LibrosParaguay::NombreCompras(m_p), Libro::Compras),
              QStringList{kCabeceraCompras + QStringLiteral(" 0\t 0\tNO")});
    ASSERT_EQ(r.resumen.Archivos().size(), 2u);
    EXPECT_EQ(r.resumen.Archivos()[1].descripcion, QStringLiteral("Libro de Compras"));
    EXPECT_EQ(r.resumen.Archivos()[1].registros, 0);
}

TEST_P(LibrosParaguayEnBase, CatorceMilDetallesPorArchivo)
{
    // 14 001 invoices of one customer, without rate rows: amounts 0.
    ASSERT_NO_FATAL_FAILURE(ejecuto(
        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,NROREALCLI,"
                       "FECEMISION,SIGNO) WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I+1 "
                       "FROM N WHERE I<14001) SELECT '0000001',CAST(100000000000+I AS "
                       "VARCHAR(12)),'FC',CAST(100000000000+I AS VARCHAR(12)),'A','0000001',") +
        RutinasBaseDatos::FechaSQL(QDate(2024, 4, 10)) + QStringLiteral(",1 FROM N")));
    m_p.compras = false;
    LibrosParaguay::Resultado r;
    ASSERT_TRUE(corro(r));
    // A file holds 14000 details at most, so the one left over opens a second file with its own
    // header and the next number in its name.
    ASSERT_EQ(r.resumen.Archivos().size(), 2u);
    EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("LibroVentas_202404_1.TXT"));
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 14000);
    EXPECT_EQ(r.resumen.Archivos()[1].nombre, QStringLiteral("LibroVentas_202404_2.TXT"));
    EXPECT_EQ(r.resumen.Archivos()[1].registros, 1);
    const QStringList segundo = lineasLeidas(LibrosParaguay::NombreVentas(m_p, 2), Libro::Ventas);
    ASSERT_EQ(segundo.size(), 2);
    // The second header counts its own file's records, 1, and not those of the whole book.
    EXPECT_EQ(segundo[0], kCabeceraVentas + QStringLiteral(" 1\t 0"));
    // The number has 12 digits, 1000 and 00014001. The branch is cut in two pairs with a zero
    // before each, 010-000, and the last 7 digits follow: 0014001. In the same way 0001 gives
    // 000-001.
    EXPECT_TRUE(segundo[1].contains(QStringLiteral("\t010-000-0014001\t"))) << "the last number";
    // Read directly and not through lineasLeidas, since counting line ends is enough for 14000
    // records that differ in the number alone.
    QFile primero(LibrosParaguay::NombreVentas(m_p, 1));
    ASSERT_TRUE(primero.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        primero.readLine().startsWith((kCabeceraVentas + QStringLiteral(" 14000\t 0")).toLatin1()));
    // The header was taken by readLine just above, so what remains is the details.
    EXPECT_EQ(primero.readAll().count('\n'), 14000);
}

TEST_P(LibrosParaguayEnBase, UnaCancelacionConfirmadaNoEscribeNada)
{
    ASSERT_NO_FATAL_FAILURE(ventasDeAbril());
    ASSERT_NO_FATAL_FAILURE(comprasDeAbril());
    // An old book of the month stays as it was.
    QFile viejo(LibrosParaguay::NombreVentas(m_p, 1));
    // The file has the very name that the run would write, so its contents show whether a
    // cancelled run touched it.
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("anterior\r\n");
    viejo.close();
    // Stopped while the purchase book is read: the sales book was finished before.
    int preguntas = 0;
    LibrosParaguay::Resultado r;
    // The callback says yes once, at the fifteenth question, and that has to be enough to end the
    // run. The result is true because cancelling is not an error.
    ASSERT_TRUE(corro(r, [&preguntas] { return ++preguntas == 15; }));
    EXPECT_TRUE(r.cancelado);
    EXPECT_TRUE(r.resumen.Archivos().empty());
    // The old book alone in the folder also means that the finished sales book left no work file
    // behind.
    EXPECT_EQ(archivos(), QStringList{QStringLiteral("LibroVentas_202404_1.TXT")});
    ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
    EXPECT_EQ(viejo.readAll(), QByteArray("anterior\r\n"));
}

TEST_P(LibrosParaguayEnBase, ElListadoDeControlYSuCierre)
{
    ASSERT_NO_FATAL_FAILURE(ventasDeAbril());
    ASSERT_NO_FATAL_FAILURE(comprasDeAbril());
    const QString control = m_carpeta.filePath(QStringLiteral("control.txt"));
    // Runs both books with the control listing attached and returns its text; hastaHoja 0 lists it
    // whole and 1 ends it at the first page. The listing belongs to the call, so m_p.listado has
    // to be set inside it on each run. The outcome of the run itself comes back in r.
    const auto listo = [&](int hastaHoja, LibrosParaguay::Resultado &r) {
        bool impreso = false;
        const auto texto = ListadoDePrueba::EnTexto(
            control,
            [&](RegistroListado &listado) {
                m_p.listado = &listado;
                return corro(r);
            },
            impreso, 20, hastaHoja);
        EXPECT_TRUE(impreso);
        return texto ? QString::fromLatin1(*texto) : QString();
    };
    LibrosParaguay::Resultado r;
    const QString listado = listo(0, r);
    EXPECT_TRUE(listado.contains(
        QStringLiteral("Listado Soporte Magnetico Libro Ventas/Compras (R.G. 10/07)")));
    EXPECT_TRUE(listado.contains(QStringLiteral("Periodo : 04 / 2024")));
    EXPECT_TRUE(listado.contains(QStringLiteral("03/04/2024      1      FC   Factura Credito "
                                                "000-001-0000010   0000001 Cliente Uno")))
        << listado.toStdString();
    // The total of the first sale, 1367, with the thousands separator that the listing uses and
    // the files do not.
    EXPECT_TRUE(listado.contains(QStringLiteral("           1.367")));
    // The closing block: both books' totals, 2693 and 6350.
    EXPECT_TRUE(listado.contains(QString(102, u' ') + QStringLiteral("           9.043")))
        << listado.toStdString();
    // One line for each record of the two books, 8 sales and 5 purchases.
    EXPECT_EQ(ListadoDePrueba::Cuento(listado, QStringLiteral("^\\d\\d/04/2024      ")), 13);
    EXPECT_EQ(r.resumen.Archivos().size(), 2u);

    // Listed up to its first page: the listing ends there and both books are written whole.
    const QString corto = listo(1, r);
    // Fewer lines than 13 prove that the listing was cut, while the 5 purchase records below prove
    // that the files were not cut with it.
    EXPECT_LT(ListadoDePrueba::Cuento(corto, QStringLiteral("^\\d\\d/04/2024      ")), 13);
    ASSERT_EQ(r.resumen.Archivos().size(), 2u);
    EXPECT_EQ(r.resumen.Archivos()[1].registros, 5);
}

// The window over the same company: its proposals, its checks and a run cancelled from it.
class VentanaLibrosParaguay : public LibrosParaguayEnBase
{
protected:
    // Gathers what a run started from the window reports, as texts of name, description and record
    // count. It keeps adding up between runs, so the case empties it before checking a run that
    // must report nothing.
    CorridaDeArchivos::Resumen m_resumen;
};

TEST_P(VentanaLibrosParaguay, PropuestasControlesYCorrida)
{
    // Stored before the window is built, since the folder it proposes is read from this parameter.
    RutinasGenerales::GraboParametro(QStringLiteral("00143"), m_p.carpeta);
    FRMSoporteLibroVentasCompras v;
    Campos::Tabla &c = v.Campos();
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    ASSERT_TRUE(aceptar);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Soportes Magnéticos Libro de Ventas/Compras"));
    // The window proposes the month before today's. Going through addMonths also covers January,
    // which gives December of the year before.
    const QDate anterior = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(c.Valor(QStringLiteral("TXTAnio")).toString(), QString::number(anterior.year()));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTMes")).toInt(), anterior.month());
    EXPECT_EQ(c.Valor(QStringLiteral("TXTPath")).toString(), m_p.carpeta);
    EXPECT_TRUE(c.Valor(QStringLiteral("CHKVentas")).toBool());
    EXPECT_TRUE(c.Valor(QStringLiteral("CHKCompras")).toBool());
    auto *consolidado = c.Control<QCheckBox>(QStringLiteral("CHKConsolidado"));
    // Consolidating concerns the sales book alone, so its box is disabled when the sales are not
    // asked for and enabled again with them.
    c.setValor(QStringLiteral("CHKVentas"), false);
    EXPECT_FALSE(consolidado->isEnabled());
    c.setValor(QStringLiteral("CHKVentas"), true);
    EXPECT_TRUE(consolidado->isEnabled());

    struct Caso
    {
        const char *anio, *mes, *mensaje;
    };
    // The year must have 4 digits, so 24 is refused and not taken as 2024. The month must be a
    // number from 1 to 12; a letter gets the same message as 0 or 13.
    const Caso malos[] = {{"24", "4", "El año ingesado no tiene 4 digitos"},
                          {"2024", "13", "El mes ingresado no es válido."},
                          {"2024", "0", "El mes ingresado no es válido."},
                          {"2024", "x", "El mes ingresado no es válido."}};
    for (const Caso &m : malos) {
        // Forgets the earlier dialogs, so that the comparison below sees just the one from this
        // click.
        dialogos.olvido();
        c.setValor(QStringLiteral("TXTAnio"), QLatin1String(m.anio));
        c.setValor(QStringLiteral("TXTMes"), QLatin1String(m.mes));
        aceptar->click();
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(m.mensaje)}) << m.mes;
    }
    // None of the refused requests got as far as writing a file.
    EXPECT_TRUE(archivos().isEmpty());

    ASSERT_NO_FATAL_FAILURE(ventasDeAbril());
    dialogos.olvido();
    c.setValor(QStringLiteral("TXTAnio"), QStringLiteral("2024"));
    c.setValor(QStringLiteral("TXTMes"), QStringLiteral("4"));
    // The second option of the list, which has to reach the third field of the header as 2.
    c.Control<ListaOpciones>(QStringLiteral("OPTCondicion"))->setListIndex(1);
    aceptar->click();
    // The window rewrites the month with two digits once it is accepted.
    EXPECT_EQ(c.Valor(QStringLiteral("TXTMes")).toString(), QStringLiteral("04"));
    // Just the sales were loaded, so the purchase book comes out with its header and 0 records,
    // and is still reported.
    EXPECT_EQ(m_resumen.entradas,
              (QStringList{QStringLiteral("LibroVentas_202404_1.TXT|Libro de Ventas|8"),
                           QStringLiteral("LibroCompras_202404.TXT|Libro de Compras|0")}));
    EXPECT_TRUE(lineasLeidas(LibrosParaguay::NombreVentas(m_p, 1), Libro::Ventas)
                    .front()
                    .startsWith(QStringLiteral("1\t202404\t2\t")))
        << "a rectification";

    // "&Cancelar" during the run, confirmed: no file and no summary.
    for (const QString &a : archivos())
        QFile::remove(m_carpeta.filePath(a));
    // Left over from the run before, these entries would hide whether the cancelled run reports
    // anything.
    m_resumen.entradas.clear();
    ASSERT_NO_FATAL_FAILURE(CorridaDeArchivos::CanceloEnCurso(v, dialogos));
    EXPECT_TRUE(archivos().isEmpty());
    EXPECT_TRUE(m_resumen.entradas.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(LibrosParaguayEnBase);
// Cases belong to the fixture they name, so the derived one needs its own instantiation; it does
// not run the base's cases again.
TMOX_MOTORES_DE_PRUEBA(VentanaLibrosParaguay);

} // namespace
