// The supplier-side purchase VAT files on each engine, over a fixture of suppliers of several
// document types and VAT conditions, an occasional supplier, a branch "8888" voucher, a payment
// order, an annulled voucher and a credit note: every record compared byte for byte with one laid
// out by hand at its positions and read back by its table; the append question; a cancel or an
// unwritable folder leaving every file as it was.

#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "RutasDePrueba.h"
#include "SoporteProveedores.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using namespace SoporteProveedores;

// A record laid out by hand: texts placed at their 1-based positions over blanks.
class RegistroAMano
{
public:
    // The record starts as blanks, so a position no call fills is expected to be blank in the
    // file. The length is kept as long as the texts fit: one placed too near the end makes the
    // record grow, and the byte comparison then fails.
    explicit RegistroAMano(int largo) : m_texto(largo, QLatin1Char(' ')) {}
    RegistroAMano &en(int posicion, const QString &texto)
    {
        // Replaces as many characters as the text has, one to the left because positions count
        // from 1. An empty text changes nothing and leaves the blanks, which is how a field
        // expected blank is passed. Where two calls overlap, the later one wins.
        m_texto.replace(posicion - 1, texto.size(), texto);
        return *this;
    }
    RegistroAMano &en(int posicion, const char *texto)
    {
        // Source literals are UTF-8, where Ñ takes two bytes. Decoding them first makes it one
        // character, so the positions after it hold; linea() then turns each character into one
        // Latin-1 byte.
        return en(posicion, QString::fromUtf8(texto));
    }
    QByteArray linea() const { return m_texto.toLatin1() + "\r\n"; }

private:
    QString m_texto;
};

// A zero amount in the 18-digit fields of IVACPR.DAT. Amounts there are written in cents without a
// separator, so 1210 is 000000000000121000 and nothing is eighteen zeros.
const char *const k18 = "000000000000000000";

QString cerosTxt(int n)
{
    return QString(n, QLatin1Char('0'));
}

// The records of a file, split at its line ends.
QList<QByteArray> registrosDe(const QByteArray &bytes)
{
    // Splitting at the line feed leaves the carriage return on each record, which leoPorTabla
    // relies on. The empty piece after the last line end is dropped, so a file of three records
    // gives three entries and an empty file gives none.
    QList<QByteArray> lineas = bytes.split('\n');
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

// Every field of a record read back by its table at the table's length.
void leoPorTabla(const QByteArray &registro, const RegistroFijo::Tabla &tabla)
{
    // An ASSERT in a helper ends only the helper, not the calling test. The length is checked
    // before the fields, because a short record would make each later slice come out cut or empty
    // and hide the real cause.
    ASSERT_TRUE(registro.endsWith('\r'));
    const QString texto = QString::fromLatin1(registro.chopped(1));
    ASSERT_EQ(texto.size(), tabla.largo);
    // Slices the field by its 1-based position and its width and asks the table to read it. This
    // checks the table against the hand-made layout, from the opposite side to the byte comparison
    // of the written file.
    for (const RegistroFijo::Campo &campo : tabla.campos)
        EXPECT_TRUE(
            RegistroFijo::LeoCampo(campo, QStringView(texto).mid(campo.posicion - 1, campo.ancho)))
            << "field at " << campo.posicion;
}

// Adds to the company database of the base class a set of suppliers, vouchers and perceptions
// whose expected records can be worked out by hand. The tests run the writer through pedido() and
// read the results back with lee(). Each test fills the database anew in SetUp and writes to a
// temporary folder of its own.
class SoporteProveedoresTest : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp does not stop this one. Returning here
        // avoids running statements on a database that may not have been prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales is global and outlives the test. The three values changed here are kept
        // in members so that TearDown can put them back for the tests that follow.
        m_cuit = DatosGenerales.Cuit;
        m_nombre = DatosGenerales.NombreEmpresa;
        m_decimales = DatosGenerales.DecimalImporte;
        DatosGenerales.DecimalImporte = 2;
        // The hyphens matter, as some layouts drop them and others keep them: the IVACPR.DAT
        // header expects 30998877665, the SIREPE.TXT records 30-99887766-5. The name with Ñ checks
        // that the files are written in Latin-1, one byte a letter.
        DatosGenerales.Cuit = QStringLiteral("30-99887766-5");
        DatosGenerales.NombreEmpresa = QStringLiteral("Distribuidora Ñuñoa S.R.L.");
        // Voucher codes: the kind at 16, the VAT book at 26, the account sign at 60.
        filaTablas(QStringLiteral("SI121FP"), funcionTablas({{16, "FP"}, {26, "S"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121CP"), funcionTablas({{16, "CP"}, {26, "S"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121OP"), funcionTablas({{16, "OP"}, {26, "S"}, {60, "-"}}));
        // This code is of invoice kind but has nothing at position 26, so it stays outside the VAT
        // book. Its vouchers are missing from files A and F, while the VAT perceptions of kind H
        // still take one of them.
        filaTablas(QStringLiteral("SI121XX"), funcionTablas({{16, "FP"}, {60, "+"}}));
        // Document class 2 is what turns supplier 0000002's CODIGOCUIT 2 into type 96 in the
        // files. CODIGOCUIT 1 gets no such row, and the suppliers that carry it come out as 80,
        // the type for an empty class.
        filaTablas(QStringLiteral("SI2112"), funcionTablas({{21, "2"}}));
        filaTablas(QStringLiteral("SI021P4"), funcionTablas({{16, "04"}}));
        // The gross-income numbers are chosen for their digit counts: 123-456 has six digits and
        // 12345 only five, which some files replace by zeros. The occasional supplier has no CUIT
        // of its own, so its name and CUIT must come from the voucher.
        for (const char *s :
             {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,CODIGOCUIT,IMPUESTO,IGRBRT) VALUES "
              "('0000001','Ñandú S.A.','30-71234567-1','1','1','123-456')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,CODIGOCUIT,IMPUESTO,IGRBRT) VALUES "
              "('0000002','Exento SRL','20-12345678-3','2','4','12345')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,CODIGOCUIT,IMPUESTO) VALUES "
              "('9900001','Ocasionales',NULL,'1','1')"})
            ejecuto(QString::fromUtf8(s));
        // One voucher of the fixture. signo is the sign stored in the voucher itself, separate
        // from the account sign of its code, and anulado is null for a voucher that stands.
        struct Fila
        {
            const char *proveedor, *interno, *codigo, *letra, *real, *emision, *contable;
            double total, gravado, noGravado, iva, ivaNoInscripto, percIva, percIB;
            const char *moneda;
            double cotizacion;
            int signo;
            const char *anulado;
        };
        // Each row is there to be kept or dropped for one reason. The first three reach the VAT
        // files. After them come branch 8888, a payment order, an annulled voucher, one of April,
        // one issued in February but entered in March, and one of sign -1. The third has VAT 105
        // and -10.5, giving 94.5 on 500, a rate of 18.9 %.
        const Fila filas[] = {
            {"0000001", "000100000001", "FP", "A", "000100000123", "2024-03-04", "2024-03-05", 1210,
             1000, 0, 210, 0, 30.5, 12.25, "L", 1, 1, nullptr},
            {"0000002", "000100000002", "CP", "A", "000200000045", "2024-03-10", "2024-03-10", 500,
             0, 500, 0, 0, 0, 0, "E", 950.5, -1, nullptr},
            {"9900001", "000100000003", "FP", "B", " 300000077 ", "2024-03-15", "2024-03-15", 594.5,
             500, 0, 105, -10.5, 0, 0, "L", 1, 1, nullptr},
            {"0000001", "888800000001", "FP", "A", "888800000009", "2024-03-20", "2024-03-20", 121,
             100, 0, 21, 0, 1, 0, "L", 1, 1, nullptr},
            {"0000001", "000100000005", "OP", "X", "000100000005", "2024-03-21", "2024-03-21", 99,
             0, 0, 0, 0, 0, 0, "L", 1, -1, nullptr},
            {"0000001", "000100000006", "FP", "A", "000100000006", "2024-03-22", "2024-03-22", 121,
             100, 0, 21, 0, 3, 0, "L", 1, 1, "2024-03-23"},
            {"0000001", "000100000007", "FP", "A", "000100000007", "2024-04-02", "2024-04-02", 121,
             100, 0, 21, 0, 3, 0, "L", 1, 1, nullptr},
            {"0000001", "000100000008", "XX", "A", "000100000200", "2024-02-27", "2024-03-25", 100,
             100, 0, 0, 0, 7.5, 0, "L", 1, 1, nullptr},
            {"0000001", "000100000009", "XX", "A", "000100000201", "2024-03-26", "2024-03-26", 100,
             100, 0, 0, 0, 5, 0, "L", 1, -1, nullptr},
        };
        // Takes a non-null text only: a missing annulment date is tested before the call and bound
        // as a null value, which the column receives as NULL.
        const auto fecha = [](const char *f) {
            return QDate::fromString(QLatin1String(f), Qt::ISODate);
        };
        // Each voucher gets the same name and CUIT in RAZSOCIAL and CUIT. Only the occasional
        // supplier's records may show them, so a writer that took the name from the voucher for a
        // registered supplier would fail the comparison.
        for (const Fila &f : filas)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral(
                    "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,FECEMISION,"
                    "FECCONTAB,TOTALML,GRAVT1ML,NOGRAVT1ML,IVAT1ML,IVANOIT1ML,PERCIVAML,PERCIBML,"
                    "PERCADUML,MONEDAORIG,COTIZACION,SIGNO,FECANULACION,RAZSOCIAL,CUIT) VALUES "
                    "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,?,?,?,?,'Juan Pérez','20-33444555-6')"),
                {QString::fromLatin1(f.proveedor), QString::fromLatin1(f.interno),
                 QString::fromLatin1(f.codigo), QString::fromLatin1(f.letra),
                 QString::fromLatin1(f.real), fecha(f.emision), fecha(f.contable), f.total,
                 f.gravado, f.noGravado, f.iva, f.ivaNoInscripto, f.percIva, f.percIB,
                 QString::fromLatin1(f.moneda), f.cotizacion, f.signo,
                 f.anulado ? QVariant(fecha(f.anulado)) : QVariant()}))
                << ConexionGestion->ErrDescription().toStdString();
        // Gross-income perceptions by jurisdiction: a rate, a rate of 0 on the credit note,
        // a zero row, and one on a voucher outside the VAT book.
        for (const char *s : {"('0000001','000100000001','FP','CF',3,12.25)",
                              "('0000001','000100000001','FP','SF',3,4.5)",
                              "('0000001','000100000001','FP','BA',3,2)",
                              "('0000002','000100000002','CP','CF',0,6)",
                              "('0000002','000100000002','CP','SF',3,1)",
                              "('0000002','000100000002','CP','BA',3,6)",
                              "('9900001','000100000003','FP','CF',3,0)",
                              "('0000001','888800000001','FP','CF',2.5,1)",
                              "('0000001','000100000008','XX','CF',3,9)"})
            ejecuto(QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,"
                                   "JURISDICCION,ALICUOTA,IMPORTEML) VALUES ") +
                    QString::fromLatin1(s));
    }
    void TearDown() override
    {
        // The globals go back before the base class closes up, so nothing that runs afterwards
        // sees the test company's CUIT, name or decimals.
        DatosGenerales.DecimalImporte = m_decimales;
        DatosGenerales.Cuit = m_cuit;
        DatosGenerales.NombreEmpresa = m_nombre;
        EmpresaDePrueba::TearDown();
    }

    // A request for March 2024 with the fields the tests share; each test then changes what it
    // needs in its own copy. Without a branch the request covers the branches the kind of file
    // admits.
    PedidoSoporteProveedores pedido(const char *tipo, const char *sucursal = "") const
    {
        PedidoSoporteProveedores p;
        p.desde = QDate(2024, 3, 1);
        p.hasta = QDate(2024, 3, 31);
        p.tipo = QString::fromLatin1(tipo);
        p.sucursal = QString::fromLatin1(sucursal);
        p.codigo = QStringLiteral("493");
        p.carpeta = m_carpeta.path();
        // A fixed moment instead of the clock: IVACPR.TXT prints its creation date and time, and
        // the test expects 02/04/2024 09:05 to the letter.
        p.momento = QDateTime(QDate(2024, 4, 2), QTime(9, 5));
        return p;
    }
    QByteArray lee(const QString &nombre) const
    {
        QFile f(m_carpeta.filePath(nombre));
        // A file that cannot be opened gives a marker text rather than an empty array. An empty
        // file is a valid result in several tests, so a missing one must not pass for it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    void dejo(const QString &nombre, const QByteArray &bytes) const
    {
        // Overwrites what was there. The bytes reach the disk when the QFile goes out of scope at
        // the end, before the run under test looks at the file.
        QFile f(m_carpeta.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Two gross-income withholdings of Capital, the second of the amount given.
    void dosRetencionesCF(double segundo)
    {
        // Both rows have the base 1000, regime code 1 and a date inside the range; only the
        // certificate and the amount differ. The first amount is fixed at 30, so a case that fails
        // on the second has already met a good record.
        for (const auto &[nro, carta, importe] :
             {std::tuple{"c1", "000100000001", 30.0}, std::tuple{"c2", "000100000002", segundo}})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,"
                               "NRORETEN,CARTA,IMPRETEN,IMPSUJRET,CODRET) VALUES ('B','0000001',"
                               "'CF','2024-03-15',?,?,?,1000,'1')"),
                {QLatin1String(nro), QLatin1String(carta), importe}))
                << ConexionGestion->ErrDescription().toStdString();
    }
    // The run's control listing, printed into a text file of `lineas` lines a page up to page
    // `hastaHoja` (0: all) and ended as the window ends it; its lines from the title of its
    // first page on, or nothing when it was discarded.
    std::optional<QStringList> listo(const PedidoSoporteProveedores &pedido, Resultado &r,
                                     int lineas = 0, int hastaHoja = 0) const
    {
        bool impreso = false;
        const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
            m_carpeta.filePath(QStringLiteral("control.lst")),
            [&](RegistroListado &listado) {
                // The request is copied because it gets a pointer to a listing that lives only
                // during this callback. The caller's own request keeps no trace of it and can be
                // used again.
                PedidoSoporteProveedores p = pedido;
                p.listado = &listado;
                r = GeneroSoporteMagnetico(p);
                // The second argument decides whether the listing is kept: the run must have
                // finished and printed something. With either missing the listing is discarded,
                // and the caller gets no lines at all.
                return PaginasListado::Termino(listado,
                                               r.fin == Fin::Terminado && r.listadoImpreso);
            },
            impreso, lineas, hastaHoja);
        if (!texto)
            return std::nullopt;
        EXPECT_TRUE(impreso);
        const QStringList todas = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
        QStringList lineasDetalle;
        bool desde = false;
        // Skips what is printed before the title, then keeps the lines from there to the end,
        // later pages included. The flag stays set once the title is seen, so detail lines need
        // not contain it.
        for (const QString &l : todas) {
            desde = desde || l.contains(QStringLiteral("Listado Soporte Magnetico "));
            if (desde)
                lineasDetalle << l;
        }
        EXPECT_TRUE(desde) << "the first page has its title";
        // Blank lines left at the foot of the last page are dropped, so the expected lists can end
        // at their last printed line whatever the page length.
        while (!lineasDetalle.isEmpty() && lineasDetalle.last().trimmed().isEmpty())
            lineasDetalle.removeLast();
        return lineasDetalle;
    }
    // The listing's text file keeps no blanks at the end of a line.
    static QStringList sinBlancosFinales(const QStringList &lineas)
    {
        // Lets the expected lines be written at their full column widths, with empty columns
        // spelled out as blanks, and compared with what the text file keeps. Blanks inside a line
        // stay and still have to match.
        QStringList sin;
        for (const QString &l : lineas)
            sin << QString(l).remove(QRegularExpression(QStringLiteral(" +$")));
        return sin;
    }
    // The rule between the parts of the listings, as wide as the printed line. It is compared in
    // full, so a change of the page width shows up in the listing tests.
    static QString raya() { return QString(134, QLatin1Char('-')); }
    static QString titulo(int sangria, const char *tipo)
    {
        // sangria is the number of blanks that centre the title, so it falls as the title grows:
        // 44 for the IVACPR.DAT one, 39 for the longer tax audit one.
        return QString(sangria, QLatin1Char(' ')) + QStringLiteral("Listado Soporte Magnetico ") +
               QString::fromUtf8(tipo);
    }
    static QString totales(const char *registros, int ancho, const char *importes)
    {
        // Pads the count part to ancho columns, so the amounts start in the next one. With 72 the
        // text of importes begins at column 73, under the amounts of the detail lines.
        return QString(QStringLiteral(" TOTAL  Registros ") + QString::fromLatin1(registros))
                   .leftJustified(ancho) +
               QString::fromLatin1(importes);
    }

    // The files of the folder, for a run that must leave it as it was.
    QStringList archivos() const { return QDir(m_carpeta.path()).entryList(QDir::Files); }

    static QByteArray encabezado()
    {
        // The header carries the month twice, for the start and the end of the range, then the
        // company's CUIT without hyphens. Branch 0001 is fixed at position 53, so this helper fits
        // only a run of that branch.
        return RegistroAMano(220)
            .en(1, "101")
            .en(4, "2403")
            .en(8, "2403")
            .en(12, "30998877665")
            .en(23, "Distribuidora Ñuñoa S.R.L.")
            .en(53, "0001")
            .linea();
    }
    // The variable fields of a detail record, already as text at their final width. Nothing is
    // padded here: a value given too short leaves blanks behind it and the comparison fails.
    struct Detalle
    {
        const char *emision, *tipo, *numero, *nombre, *documento, *cuit, *total, *gravado,
            *alicuota, *iva, *noGravado, *percepciones, *moneda, *cotizacion, *exento;
    };
    static QByteArray detalle(const Detalle &d)
    {
        // The amounts are adjoining fields of 18: the total at 97 ends where 115 begins, and so on
        // to 191. The exchange rate at 211 takes 10 columns, so 221 is filled by no call and must
        // be blank before the exempt mark at 222.
        return RegistroAMano(230)
            .en(1, "102")
            .en(4, d.emision)
            .en(10, d.tipo)
            .en(12, d.numero)
            .en(24, "001")
            .en(27, cerosTxt(17))
            .en(44, d.nombre)
            .en(84, d.documento)
            .en(86, d.cuit)
            .en(97, d.total)
            .en(115, cerosTxt(18))
            .en(133, d.gravado)
            .en(151, d.alicuota)
            .en(155, d.iva)
            .en(173, d.noGravado)
            .en(191, d.percepciones)
            .en(209, d.moneda)
            .en(211, d.cotizacion)
            .en(222, d.exento)
            .linea();
    }

    // A new folder for each test, removed with the fixture. Files still last from one run to the
    // next inside a test, which is why later runs of the same kind may meet the question about an
    // existing file.
    QTemporaryDir m_carpeta;
    QString m_cuit, m_nombre;
    qint16 m_decimales = 0;
};

TEST(SoporteProveedoresValores, DerivedValues)
{
    // Both C and an empty class give 80, so a supplier whose document code has no row is reported
    // with a CUIT.
    const std::pair<const char *, const char *> documentos[] = {
        {"L", "86"}, {"0", "89"}, {"1", "90"}, {"2", "96"},
        {"3", "94"}, {"4", "00"}, {"C", "80"}, {"", "80"}};
    for (const auto &[clase, codigo] : documentos)
        EXPECT_EQ(TipoDocumento(QString::fromLatin1(clase)), QString::fromLatin1(codigo)) << clase;
    EXPECT_EQ(Cuit11(QStringLiteral("30-71234567-1")), QStringLiteral("30712345671"));
    EXPECT_EQ(Cuit11(QString()), QStringLiteral("00000000000"));
    // Keeps the digits only and takes the last 11 of them. The text has twelve, 203012345671, so
    // the leading 2 goes. With no digits at all the result is eleven zeros.
    EXPECT_EQ(Cuit11(QStringLiteral("CUIT 2-0301234567-1")), QStringLiteral("03012345671"));
    // The rate is in hundredths of a percent: 210 on 1000 is 21 %, written 2100. Two negative
    // amounts give a positive rate, and a base of 0 gives 0 instead of a division.
    EXPECT_EQ(AlicuotaCentesimos(210, 1000), 2100);
    EXPECT_EQ(AlicuotaCentesimos(105, 1000), 1050);
    EXPECT_EQ(AlicuotaCentesimos(-210, -1000), 2100);
    EXPECT_EQ(AlicuotaCentesimos(5, 0), 0);
    // Here the rate is in percent with two decimals, not in hundredths as above: 30 on 1000 is 3,
    // and 1 on 3 is cut to 33.33.
    EXPECT_DOUBLE_EQ(Tasa(30, 1000), 3);
    EXPECT_DOUBLE_EQ(Tasa(1, 3), 33.33);
    // Blanks around the number go and zeros on the left bring it to 12 digits. The fixture stores
    // one voucher number this way, and the files must show it as 000300000077.
    EXPECT_EQ(Numero12(QStringLiteral(" 100000123 ")), QStringLiteral("000100000123"));
    // Checks the tables themselves before any file is written with them. A new record layout has
    // to be added to this list by hand to be covered; motivo says what is wrong with the one that
    // fails.
    for (const RegistroFijo::Tabla *t : {&EncabezadoIvacpr(),
                                         &DetalleIvacpr(),
                                         &CierreIvacpr(),
                                         &RegistroIvacpr340(),
                                         &RegistroIvapv51(),
                                         &RegistroSicolper(),
                                         &RegistroIbstp3(),
                                         &RegistroIbmenp2(),
                                         &RegistroRetenv31(),
                                         &RegistroRetenv43(),
                                         &RegistroAribr1r10(),
                                         &RegistroArbancos(),
                                         &RegistroArciba(),
                                         &RegistroSirepe(),
                                         &RegistroSipribr2(),
                                         &RegistroCorrret(),
                                         &RegistroArpretenRetencion(),
                                         &RegistroArpretenOrden(),
                                         &RegistroArpprov(),
                                         &RegistroAgrreten(),
                                         &RegistroAgrprov(),
                                         &RegistroRetencionesSicore(),
                                         &RegistroSujetosSicore()}) {
        QString motivo;
        EXPECT_TRUE(RegistroFijo::TablaValida(*t, &motivo)) << motivo.toStdString();
    }
}

// A file whose layout numbers or counts its records stops at the record its field cannot write:
// IVACPR.DAT's closing count of 8 digits, Mendoza's sequence of 6.
TEST(SoporteProveedoresValores, TheRecordsAFileTakesAreThoseItsCountingFieldWrites)
{
    // The limit depends on one field of each layout: the closing record's count at 12, or the
    // sequence number at 214. The struct holds a reference to the table, not a copy.
    const struct
    {
        const char *archivo;
        const RegistroFijo::Tabla &tabla;
        int posicion;
        qint64 maximo;
    } casos[] = {
        {"IVACPR.DAT", CierreIvacpr(), 12, 99999999},
        {"SIREPE", RegistroSirepe(), 214, 999999},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.archivo);
        EXPECT_EQ(RegistrosQueCaben(k.tabla, k.posicion), k.maximo);
        // Finds the field by its position so that the limit can be tried on the field itself. The
        // ASSERT after the search keeps a position missing from the table from being dereferenced.
        const auto campo =
            std::find_if(k.tabla.campos.begin(), k.tabla.campos.end(),
                         [&k](const RegistroFijo::Campo &c) { return c.posicion == k.posicion; });
        ASSERT_NE(campo, k.tabla.campos.end());
        // The pair of checks ties the limit to the field's width: 999999 fits in six digits and
        // 1000000 does not. If the field is ever widened, the second check fails and the limit has
        // to follow.
        EXPECT_TRUE(
            RegistroFijo::TextoCampo(*campo, qint64(k.maximo), RegistroFijo::Forma::Fijo, nullptr));
        EXPECT_FALSE(RegistroFijo::TextoCampo(*campo, qint64(k.maximo + 1),
                                              RegistroFijo::Forma::Fijo, nullptr));
    }
}

TEST_P(SoporteProveedoresTest, PurchaseVatFileOfOneBranch)
{
    // The branch chosen is that of the internal number, not of the supplier's own number. The
    // three records have real numbers of 0001, 0002 and 0003, yet all of them are internal numbers
    // of branch 0001.
    const Resultado r = GeneroSoporteMagnetico(pedido("A", "0001"));
    ASSERT_EQ(r.fin, Fin::Terminado);
    // The perceptions add VAT and gross income, 30.5 + 12.25 = 42.75, written 4275. The rate of
    // exchange has four decimals, so 950.5 becomes 0009505000. The credit note is told by its type
    // 03 and its amounts carry no sign. The closing count of 3 leaves out the header and itself.
    const QByteArray esperado =
        encabezado() +
        detalle({"240304", "01", "000100000123", "Ñandú S.A.", "80", "30712345671",
                 "000000000000121000", "000000000000100000", "2100", "000000000000021000", k18,
                 "000000000000004275", "01", "0000010000", " "}) +
        detalle({"240310", "03", "000200000045", "Exento SRL", "96", "20123456783",
                 "000000000000050000", k18, "0000", k18, "000000000000050000", k18, "02",
                 "0009505000", "E"}) +
        detalle({"240315", "06", "000300000077", "Juan Pérez", "80", "20334445556",
                 "000000000000059450", "000000000000050000", "1890", "000000000000009450", k18, k18,
                 "01", "0000010000", " "}) +
        RegistroAMano(220).en(1, "103").en(4, "2403").en(8, "2403").en(12, "00000003").linea();
    const QByteArray escrito = lee(QStringLiteral("IVACPR.DAT"));
    EXPECT_EQ(escrito, esperado);
    const QList<QByteArray> lineas = registrosDe(escrito);
    // Five lines are one header, three details and one trailer, each kind read back with its own
    // table. The ASSERT guards the fixed indexes used after it.
    ASSERT_EQ(lineas.size(), 5);
    leoPorTabla(lineas[0], EncabezadoIvacpr());
    for (int i = 1; i <= 3; ++i)
        leoPorTabla(lineas[i], DetalleIvacpr());
    leoPorTabla(lineas[4], CierreIvacpr());
    ASSERT_EQ(r.resumen.Archivos().size(), 1U);
    EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("IVACPR.DAT"));
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion, QStringLiteral("I.V.A. Compras"));
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 3);
    // Besides returning the summary, the run leaves it in the shared slots, name and count at
    // index 1. That is where the summary window takes its rows from.
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[1], QStringLiteral("IVACPR.DAT"));
    EXPECT_EQ(RutinasGenerales::ParametrosEntero[1], 3);
}

TEST_P(SoporteProveedoresTest, BranchesWithoutVouchersAndBranch8888)
{
    // Branch "8888" is written only when it is the one chosen.
    ASSERT_EQ(GeneroSoporteMagnetico(pedido("A", "8888")).fin, Fin::Terminado);
    // One voucher between header and trailer. Index 11 is position 12 in both layouts: in the
    // detail it starts the voucher number, in the trailer the count of details.
    const QList<QByteArray> lineas = registrosDe(lee(QStringLiteral("IVACPR.DAT")));
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_EQ(lineas[1].mid(11, 12), QByteArray("888800000009"));
    EXPECT_EQ(lineas[2].mid(11, 8), QByteArray("00000001"));
    // A branch with no voucher: no header, no trailer, an empty file and 0 in the summary.
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The earlier run left IVACPR.DAT with records in it, so this one asks before replacing it and
    // takes the Yes prepared above. The old contents must be gone even though there is nothing to
    // write.
    const Resultado vacio = GeneroSoporteMagnetico(pedido("A", "0002"));
    ASSERT_EQ(vacio.fin, Fin::Terminado);
    EXPECT_EQ(lee(QStringLiteral("IVACPR.DAT")), QByteArray());
    EXPECT_EQ(vacio.resumen.Archivos().at(0).registros, 0);
}

TEST_P(SoporteProveedoresTest, TaxAuditFileAndItsDescription)
{
    // The voucher set is the same as for IVACPR.DAT, but the layout has 12-digit amounts and
    // splits the columns differently, so the expected records are built apart from the detalle()
    // helper.
    const Resultado r = GeneroSoporteMagnetico(pedido("F", "0001"));
    ASSERT_EQ(r.fin, Fin::Terminado);
    const auto registro = [](const char *emision, const char *tipo, const char *numero,
                             const char *nombre, const char *cuit, const char *total,
                             const char *noGravado, const char *gravado, const char *iva,
                             const char *exento, const char *percepcion) {
        // The range goes into each record at 150 and 156 as yymmdd, and the company's CUIT at 168.
        // These come from the request and the company, which is why they are fixed here and not
        // parameters.
        return RegistroAMano(192)
            .en(1, emision)
            .en(7, tipo)
            .en(9, numero)
            .en(21, nombre)
            .en(51, cuit)
            .en(62, total)
            .en(74, noGravado)
            .en(86, gravado)
            .en(98, "0000")
            .en(102, iva)
            .en(114, "000000000000")
            .en(126, exento)
            .en(138, percepcion)
            .en(150, "240301")
            .en(156, "240331")
            .en(162, "000000")
            .en(168, "30998877665")
            .linea();
    };
    // A zero amount in this file's 12-digit fields. The perception column holds only the VAT one,
    // 30.5 as 3050, whereas IVACPR.DAT adds the gross-income 12.25 to it.
    const char *cero = "000000000000";
    // Branch "8888" never goes to this file; the exempt supplier's non-taxed amount is exempt;
    // the occasional supplier's negative VAT of non-registered reduces its VAT.
    const QByteArray esperado =
        registro("240304", "FA", "000100000123", "Ñandú S.A.", "30712345671", "000000121000", cero,
                 "000000100000", "000000021000", cero, "000000003050") +
        registro("240310", "CA", "000200000045", "Exento SRL", "20123456783", "000000050000", cero,
                 cero, cero, "000000050000", cero) +
        registro("240315", "FB", "000300000077", "Juan Pérez", "20334445556", "000000059450", cero,
                 "000000050000", "000000009450", cero, cero);
    const QByteArray escrito = lee(QStringLiteral("IVACPR.340"));
    EXPECT_EQ(escrito, esperado);
    for (const QByteArray &linea : registrosDe(escrito))
        leoPorTabla(linea, RegistroIvacpr340());

    // The second file is plain text describing the first, so its lines differ in length and are
    // not read by a table. It is checked at a few lines: the file name, the fixed moment, the
    // count of 3, the voucher types and the closing rule.
    const QList<QByteArray> descripcion = registrosDe(lee(QStringLiteral("IVACPR.TXT")));
    ASSERT_EQ(descripcion.size(), 45);
    EXPECT_EQ(descripcion[0], QByteArray("Especificaciones del archivo IVACPR.340\r"));
    EXPECT_EQ(descripcion[3], QByteArray("Fecha y Hora de creacion       : 02/04/2024 09:05\r"));
    EXPECT_EQ(descripcion[4], QByteArray("Cantidad de registros generados:  3 \r"));
    EXPECT_EQ(descripcion[7], QByteArray("                  FA Factura A\r"));
    EXPECT_EQ(descripcion[28], QByteArray("                  CZ Nota de Debito Z (Zona Franca)\r"));
    EXPECT_EQ(descripcion[29], QByteArray("\r"));
    EXPECT_EQ(descripcion[44], QByteArray(68, '=') + '\r');
    ASSERT_EQ(r.resumen.Archivos().size(), 2U);
    EXPECT_EQ(r.resumen.Archivos()[1].nombre, QStringLiteral("IVACPR.TXT"));
    // For the description file the summary counts lines of text, 45, not vouchers; blank lines
    // such as the one at index 29 are included.
    EXPECT_EQ(r.resumen.Archivos()[1].registros, 45);
}

TEST_P(SoporteProveedoresTest, VatPerceptionsTakeSignOneAndTheAccountingMonth)
{
    // No branch is given. Voucher 000100000200 has a code outside the VAT book and is still
    // expected, so this file goes by the perception, the voucher's sign and the accounting date,
    // not by the book mark used for the other two files.
    const Resultado r = GeneroSoporteMagnetico(pedido("H"));
    ASSERT_EQ(r.fin, Fin::Terminado);
    // Neither branch "8888", nor sign -1, nor the annulled voucher; the voucher issued in
    // February and entered in March is dated by its entry.
    const QByteArray esperado = RegistroAMano(58)
                                    .en(1, "493")
                                    .en(6, "30712345671")
                                    .en(17, "04/03/2024")
                                    .en(27, "0000")
                                    .en(31, "000100000123")
                                    .en(43, "0000000000030.50")
                                    .linea() +
                                RegistroAMano(58)
                                    .en(1, "493")
                                    .en(6, "30712345671")
                                    .en(17, "25/03/2024")
                                    .en(27, "0000")
                                    .en(31, "000100000200")
                                    .en(43, "0000000000007.50")
                                    .linea();
    EXPECT_EQ(lee(QStringLiteral("IVAPV51.TXT")), esperado);
    // The hand-made records are read back here, which is the same as reading the file, as the
    // comparison above has found them equal.
    for (const QByteArray &linea : registrosDe(esperado))
        leoPorTabla(linea, RegistroIvapv51());
    EXPECT_EQ(r.resumen.Archivos().at(0).registros, 2);
    // A branch chosen keeps only its vouchers.
    ASSERT_EQ(GeneroSoporteMagnetico(pedido("H", "0002")).fin, Fin::Terminado);
    EXPECT_EQ(lee(QStringLiteral("IVAPV51.TXT")), QByteArray());
}

TEST_P(SoporteProveedoresTest, TheControlListingOfThePurchaseVatFiles)
{
    // Amount columns of the listing are 14 wide, and an amount of zero is printed as blanks
    // instead of 0,00. This string stands for one such column.
    const QString blancos14(14, QLatin1Char(' '));
    struct Caso
    {
        const char *tipo, *sucursal;
        QStringList lineas;
    };
    // The exchange rate column has 7 places: 1,0000 fits, but 950,5000 needs 8 and is printed as
    // asterisks, while the file still holds the number. Only the perceptions listing has a total
    // here, 30,50 + 7,50 = 38,00. The tax audit listing has no branch line.
    const Caso casos[] = {
        {"A",
         "0001",
         {titulo(44, "Archivo IVACPR.DAT"),
          QStringLiteral("Desde-Hasta Fecha: 01/03/2024 - 31/03/2024"),
          QStringLiteral("Sucursal         : 0001"), raya(),
          QStringLiteral("Fecha  TC Comprobante   Vendedor        CUIT/Doc.           Total       "
                         "Gravado     Liquidado        Exento  Percepciones CM Cambio CO"),
          raya(),
          QStringLiteral("240304 01 0001-00000123 Ñandú S.A.      30712345671      1.210,00      "
                         "1.000,00        210,00") +
              blancos14 + QStringLiteral("         42,75 01 1,0000  "),
          QStringLiteral("240310 03 0002-00000045 Exento SRL      20123456783        500,00") +
              blancos14 + blancos14 + QStringLiteral("        500,00") + blancos14 +
              QStringLiteral(" 02******* E"),
          QStringLiteral("240315 06 0003-00000077 Juan Pérez      20334445556        594,50      "
                         "  500,00         94,50") +
              blancos14 + blancos14 + QStringLiteral(" 01 1,0000  ")}},
        {"F",
         "",
         {titulo(39, "Auditoria Fiscal IVACPR.340"),
          QStringLiteral("Desde-Hasta Fecha: 01/03/2024 - 31/03/2024"), raya(),
          QStringLiteral("Fecha  TC Comprobante   Proveedor       CUIT/Doc.           Total       "
                         "Gravado    No Gravado  Liquidado R.I. O.P.Exentas   Percepcion"),
          raya(),
          QStringLiteral("040324 FA 0001-00000123 Ñandú S.A.      30712345671      1.210,00      "
                         "1.000,00") +
              blancos14 + QStringLiteral("        210,00") + blancos14 +
              QStringLiteral("        30,50"),
          QStringLiteral("100324 CA 0002-00000045 Exento SRL      20123456783        500,00") +
              blancos14 + blancos14 + blancos14 + QStringLiteral("        500,00") +
              QString(13, QLatin1Char(' ')),
          QStringLiteral("150324 FB 0003-00000077 Juan Pérez      20334445556        594,50      "
                         "  500,00") +
              blancos14 + QStringLiteral("         94,50") + blancos14 +
              QString(13, QLatin1Char(' '))}},
        {"H",
         "",
         {titulo(43, "Percepcion de I.V.A."),
          QStringLiteral("Desde-Hasta Fecha: 01/03/2024 - 31/03/2024"),
          QStringLiteral("Sucursal         : "), QStringLiteral("Regimen          : 493"), raya(),
          QStringLiteral("C.U.I.T.        Razon Social                     Fecha    Comprobante  "
                         "          Importe"),
          raya(),
          QStringLiteral("30-71234567-1   Ñandú S.A.                     04/03/2024 0001-00000123 "
                         "           30,50"),
          QStringLiteral("30-71234567-1   Ñandú S.A.                     25/03/2024 0001-00000200 "
                         "            7,50"),
          raya(), totales("2", 72, "           38,00"), raya()}},
    };
    // Each case writes files of other names in the same folder, so none meets the output of the
    // one before. The request and its result are made anew each time; a listing discarded by
    // mistake stops the test before it is dereferenced.
    for (const Caso &caso : casos) {
        Resultado r;
        const std::optional<QStringList> lineas = listo(pedido(caso.tipo, caso.sucursal), r);
        ASSERT_EQ(r.fin, Fin::Terminado) << caso.tipo;
        ASSERT_TRUE(lineas) << caso.tipo;
        EXPECT_EQ(*lineas, sinBlancosFinales(caso.lineas)) << caso.tipo;
    }
}

TEST_P(SoporteProveedoresTest, TheControlListingOfTheWithholdings)
{
    // A construction withholding held by supplier 0000009 for its member 0000001. The fixture has
    // no supplier 0000009, and the listing must show the member's number, name and CUIT.
    ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,INTEGRANTE,FECRETEN,NRORETEN,"
                           "CARTA,IMPRETEN) VALUES ('S','0000009','0000001','2024-03-12','1',"
                           "'000100000055',150.4)"));
    for (const char *s : {"'0000001','CO','2024-03-12','o1','000100000401','000100001000',12,400",
                          "'0000002','CB','2024-03-07','c3','000100000203','000100000802',30,100"})
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,"
                               "NRORETEN,CARTA,NROOP,IMPRETEN,IMPSUJRET,CODRET) VALUES ('B',") +
                QString::fromLatin1(s) + QStringLiteral(",'1')"));
    // The same column heading serves the construction and the gross-income withholdings; what
    // differs between the cases is the title and the line naming the jurisdiction.
    const QString columnas =
        QStringLiteral("Provdor Razon Social                                Fecha     CUIT       "
                       "   Certificado   Importe Retenido");
    const QString desdeHasta = QStringLiteral("Desde-Hasta Fecha: 01/03/2024 - 31/03/2024");
    // Names take 40 columns in this listing. The text is decoded before it is padded, so an
    // accented letter counts as one column and not as two bytes.
    const auto nombre = [](const char *n) { return QString::fromUtf8(n).leftJustified(40); };
    struct Caso
    {
        const char *tipo, *jurisdiccion;
        QStringList lineas;
    };
    // Córdoba names its supplier by the CUIT of 11 digits and counts two records a withholding.
    const Caso casos[] = {
        {"S",
         "",
         {titulo(40, "Retencion de Constructoras"), desdeHasta, raya(), columnas, raya(),
          QStringLiteral("0000001 ") + nombre("Ñandú S.A.") +
              QStringLiteral(" 12/03/2024 30-71234567-1   0001-00000055          150,40"),
          raya(), totales("1", 89, "          150,40"), raya()}},
        {"B",
         "CO",
         {titulo(39, "Retencion de Ingresos Brutos"), desdeHasta,
          QStringLiteral("Jurisdiccion: CO"), raya(), columnas, raya(),
          QStringLiteral("0000001 ") + nombre("Ñandú S.A.") +
              QStringLiteral(" 12/03/2024 30-71234567-1   0001-00000401           12,00"),
          raya(), totales("1", 89, "           12,00"), raya()}},
        {"B",
         "CB",
         {titulo(39, "Retencion de Ingresos Brutos"), desdeHasta,
          QStringLiteral("Jurisdiccion: CB"), raya(), columnas, raya(),
          QStringLiteral("0000002 ") + nombre("Exento SRL") +
              QStringLiteral(" 07/03/2024 20123456783     0001-00000203           30,00"),
          raya(), totales("2", 89, "           30,00"), raya()}},
    };
    for (const Caso &caso : casos) {
        // The jurisdiction is set in the construction case too, where it is empty and prints no
        // line of its own. With gross income it decides which file is written.
        PedidoSoporteProveedores p = pedido(caso.tipo);
        p.jurisdiccion = QString::fromLatin1(caso.jurisdiccion);
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Si);
        Resultado r;
        const std::optional<QStringList> lineas = listo(p, r);
        ASSERT_EQ(r.fin, Fin::Terminado) << caso.tipo << caso.jurisdiccion;
        ASSERT_TRUE(lineas) << caso.tipo << caso.jurisdiccion;
        EXPECT_EQ(*lineas, sinBlancosFinales(caso.lineas)) << caso.tipo << caso.jurisdiccion;
    }
}

TEST_P(SoporteProveedoresTest, TheListingsLastPageEndsTheListingOnly)
{
    // A page of 12 lines holds the heading and one record: the listing asked up to page 1 ends
    // there, and the file and the summary hold every record.
    Resultado r;
    // The page limit applies to the printing alone. The run must go on reading and writing after
    // page 1 is full, and end as finished, not as cancelled.
    const std::optional<QStringList> lineas = listo(pedido("F"), r, 12, 1);
    ASSERT_EQ(r.fin, Fin::Terminado);
    ASSERT_TRUE(lineas) << "what was printed stands";
    // A record of this listing starts with its date as six digits and a blank, such as 040324, so
    // the pattern counts records and passes over headings and rules.
    EXPECT_EQ(ListadoDePrueba::Cuento(lineas->join(QLatin1Char('\n')), QStringLiteral("^\\d{6} ")),
              1);
    EXPECT_EQ(registrosDe(lee(QStringLiteral("IVACPR.340"))).size(), 3);
    ASSERT_EQ(r.resumen.Archivos().size(), 2U);
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 3);

    // A range without a record lists nothing: the listing is discarded, the run ends well.
    PedidoSoporteProveedores vacio = pedido("H");
    // A range of one day without a voucher. The file is still created, empty, while listo()
    // returns nothing because listadoImpreso stays false; a run without records is thus told apart
    // from a failed one.
    vacio.desde = vacio.hasta = QDate(2024, 1, 2);
    EXPECT_FALSE(listo(vacio, r));
    EXPECT_EQ(r.fin, Fin::Terminado);
    EXPECT_FALSE(r.listadoImpreso);
    EXPECT_EQ(lee(QStringLiteral("IVAPV51.TXT")), QByteArray());
}

TEST_P(SoporteProveedoresTest, TheAppendQuestion)
{
    // Long enough, at 19 bytes, to be taken for a file with records, so the question is asked. The
    // cases of 9 bytes and 1 byte check that a shorter remnant is replaced in silence.
    const QByteArray viejo = "registro anterior\r\n";
    struct Caso
    {
        const char *nombre;
        QByteArray anterior;
        std::optional<Dialogos::Respuesta> respuesta; // none: no question is asked
        bool conservo;
    };
    // An answer of No means the old file is not deleted: its records stay first and the new ones
    // follow. A case without an answer expects that no dialog appears at all.
    const Caso casos[] = {
        {"No keeps the old records first", viejo, Dialogos::Respuesta::No, true},
        {"Yes replaces the file", viejo, Dialogos::Respuesta::Si, false},
        {"a file of 9 bytes is replaced unasked", "123456789", std::nullopt, false},
        {"a file of 1 byte is replaced unasked", "x", std::nullopt, false},
    };
    // A first run into the empty folder gives the bytes the later ones are compared with. The same
    // request is repeated each time, so only the old contents and the answer vary.
    ASSERT_EQ(GeneroSoporteMagnetico(pedido("A", "0001")).fin, Fin::Terminado);
    const QByteArray nuevo = lee(QStringLiteral("IVACPR.DAT"));
    for (const Caso &caso : casos) {
        // Puts back the case's own old file, since the case before has just rewritten it, and the
        // next line forgets the texts shown so far. Without both, one case would count the other's
        // question.
        dejo(QStringLiteral("IVACPR.DAT"), caso.anterior);
        dialogos.olvido();
        if (caso.respuesta)
            dialogos.respondo(*caso.respuesta);
        ASSERT_EQ(GeneroSoporteMagnetico(pedido("A", "0001")).fin, Fin::Terminado) << caso.nombre;
        // For the No case the two pieces are simply joined: the old bytes are kept as they were
        // and a complete new file, header and trailer included, comes after them.
        EXPECT_EQ(lee(QStringLiteral("IVACPR.DAT")), caso.conservo ? caso.anterior + nuevo : nuevo)
            << caso.nombre;
        if (caso.respuesta) {
            ASSERT_EQ(dialogos.textos().size(), 1) << caso.nombre;
            EXPECT_EQ(dialogos.textos()[0], QStringLiteral("El Archivo ") +
                                                m_carpeta.filePath(QStringLiteral("IVACPR.DAT")) +
                                                QStringLiteral(" ya Existe.\n\nDesea Borrarlo ?."));
            EXPECT_EQ(dialogos.titulos()[0], QStringLiteral("Abrir Archivo"));
        } else {
            EXPECT_TRUE(dialogos.textos().isEmpty()) << caso.nombre;
        }
    }
}

TEST_P(SoporteProveedoresTest, ACancelLeavesEveryFileAsItWas)
{
    dejo(QStringLiteral("IVACPR.340"), "viejo 340\r\n");
    dejo(QStringLiteral("IVACPR.TXT"), "viejo txt\r\n");
    // Cancelled at the first row, then at the second: the window has asked its question, the
    // writer asks none of its own.
    for (int fila : {1, 2}) {
        // This kind writes two files, so both old ones must survive. Cancelling at the second row
        // matters because the run has by then had a record to write.
        PedidoSoporteProveedores p = pedido("F");
        int leidas = 0;
        int avances = 0;
        qint32 filas = -1;
        p.inicioProgreso = [&](qint32 n) { filas = n; };
        p.avanceProgreso = [&] { ++avances; };
        // Counts the times the run asks and says yes at the wanted one. As the count of advances
        // ends equal to fila, the row at which the run stops has been counted in the progress too.
        p.pidioCancelar = [&] { return ++leidas == fila; };
        dialogos.olvido();
        const Resultado r = GeneroSoporteMagnetico(p);
        EXPECT_EQ(r.fin, Fin::Cancelado) << fila;
        EXPECT_TRUE(r.resumen.Archivos().empty());
        EXPECT_EQ(avances, fila);
        // Nine vouchers less the annulled one and the one of April. The payment order and the
        // vouchers outside the VAT book are in the count although this file does not take them:
        // the progress follows rows read, not records written.
        EXPECT_EQ(filas, 7) << "the vouchers of the range, annulled ones left out";
        EXPECT_TRUE(dialogos.textos().isEmpty());
        EXPECT_EQ(lee(QStringLiteral("IVACPR.340")), QByteArray("viejo 340\r\n"));
        EXPECT_EQ(lee(QStringLiteral("IVACPR.TXT")), QByteArray("viejo txt\r\n"));
        // Besides the two old files nothing may be left in the folder, so any working file of the
        // cancelled run must have been removed.
        EXPECT_EQ(archivos(),
                  (QStringList{QStringLiteral("IVACPR.340"), QStringLiteral("IVACPR.TXT")}));
    }
}

TEST_P(SoporteProveedoresTest, AWriterEndedWithoutAWordLeavesNoPartialFile)
{
    // One statement makes 100000 withholdings through a recursive query, numbering them as it
    // goes. So many rows keep the writer busy long enough to be killed in the middle of its work.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,NRORETEN,CARTA,"
                       "NROOP,CODRET,IMPRETEN,IMPSUJRET) WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                       "ALL SELECT i + 1 FROM n WHERE i < 100000) SELECT 'B','0000001','CF',?,"
                       "CAST(i AS VARCHAR(12)),'000100000001','000100000002','1',30,1000 FROM n"),
        {QDate(2024, 3, 15)}))
        << ConexionGestion->ErrDescription().toStdString();
    // Too short to hold a record, the old file would be started anew without a question.
    dejo(QStringLiteral("ARCIBA10.TXT"), "viejo\r\n");
    QProcess escritor;
    // The writer runs in a process of its own because it has to die without any cleanup. It gets
    // the engine, the SQLite file and the folder, and works on the same database as this test.
    escritor.start(RutasDePrueba::ProgramaVecino(QStringLiteral("escritor_soportes_de_prueba")),
                   {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                        : QStringLiteral("postgres"),
                    base->archivoSqlite(), m_carpeta.path()});
    ASSERT_TRUE(escritor.waitForStarted());
    // Waits up to five minutes for the first line, but stops at once if the process ends. In that
    // case the next check fails and shows what the writer sent to its error output.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return escritor.canReadLine() || escritor.state() == QProcess::NotRunning; },
        300000));
    ASSERT_EQ(escritor.readLine(), QByteArray("escribiendo\n"))
        << escritor.readAllStandardError().toStdString();
    // A kill gives the process no chance to run destructors or put anything back. The crash exit
    // checked next proves that it was still at work and had not finished by itself.
    escritor.kill();
    ASSERT_TRUE(escritor.waitForFinished());
    EXPECT_EQ(escritor.exitStatus(), QProcess::CrashExit);
    // The old seven bytes are still in place, so unfinished records cannot have been written
    // straight into the final file. Keeping this holds even when the process gets no chance to
    // undo its work.
    EXPECT_EQ(lee(QStringLiteral("ARCIBA10.TXT")), QByteArray("viejo\r\n"));
}

TEST_P(SoporteProveedoresTest, ANumberWiderThanItsFieldStopsTheRunAndWritesNothing)
{
    // A record widened by its amount would shift every later field: the run stops at it.
    dosRetencionesCF(2000000000);
    dejo(QStringLiteral("ARCIBA10.TXT"), "viejo\r\n");
    PedidoSoporteProveedores p = pedido("B");
    p.jurisdiccion = QStringLiteral("CF");
    EXPECT_EQ(GeneroSoporteMagnetico(p).fin, Fin::Cancelado);
    // One text only: the old file is too short to bring up the question about replacing it, so
    // what is shown is the message naming the file that does not admit the number.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(
        dialogos.textos()[0].startsWith(QStringLiteral("El archivo ARCIBA10.TXT no admite")))
        << dialogos.textos()[0].toStdString();
    EXPECT_EQ(lee(QStringLiteral("ARCIBA10.TXT")), QByteArray("viejo\r\n"));
    // The slots must stay empty after a failed run, or the summary window would list a file that
    // was not written.
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[1], QString()) << "no summary";
}

TEST_P(SoporteProveedoresTest, AFailedReadFailsTheRunAndLeavesTheFilesAsTheyWere)
{
    // Both amounts fit their fields here, so nothing but the failure put in below can stop the
    // run.
    dosRetencionesCF(40);
    // Each read of a run: the suppliers' kinds read ahead, the rows counted for the progress,
    // the rows themselves.
    const struct
    {
        // falla picks the statement to fail by its text. The last one of each kind excludes the
        // beginnings used by the others, because the count and the reading ahead may name the same
        // table.
        const char *tipo, *archivo;
        std::function<bool(const QString &)> falla;
    } casos[] = {
        {"B", "ARCIBA10.TXT",
         [](const QString &s) { return s.startsWith(QLatin1String("SELECT DISTINCT ")); }},
        {"B", "ARCIBA10.TXT",
         [](const QString &s) { return s.startsWith(QLatin1String("SELECT COUNT(*) FROM (")); }},
        {"B", "ARCIBA10.TXT",
         [](const QString &s) {
             return s.contains(QLatin1String("RETENCIO")) &&
                    !s.startsWith(QLatin1String("SELECT DISTINCT ")) &&
                    !s.startsWith(QLatin1String("SELECT COUNT(*) FROM ("));
         }},
        {"F", "IVACPR.340",
         [](const QString &s) { return s.startsWith(QLatin1String("SELECT COUNT(*) FROM (")); }},
        {"F", "IVACPR.340",
         [](const QString &s) {
             return s.contains(QLatin1String("CTAPROCOMP")) &&
                    !s.startsWith(QLatin1String("SELECT COUNT(*) FROM ("));
         }},
    };
    int n = 0;
    for (const auto &caso : casos) {
        SCOPED_TRACE(n++);
        const QString archivo = QString::fromLatin1(caso.archivo);
        dejo(archivo, "viejo\r\n");
        dialogos.olvido();
        finales.clear();
        PedidoSoporteProveedores p = pedido(caso.tipo);
        p.jurisdiccion = QStringLiteral("CF");
        // The callback gives the run a progress to report, the use for which the rows are counted;
        // two of the cases fail exactly that count.
        p.inicioProgreso = [](qint32) {};
        bool fallada = false;
        // Fails one statement and lets the rest through, so the end of the run can still use the
        // connection. Returning no error means the statement goes ahead as usual.
        ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
            if (fallada || !caso.falla(s))
                return std::nullopt;
            fallada = true;
            return QSqlError(QStringLiteral("lectura fallida"), {}, QSqlError::StatementError);
        });
        const Resultado r = GeneroSoporteMagnetico(p);
        // Taken off before anything else runs, since it refers to variables of this pass of the
        // loop and the reopening below may execute statements of its own.
        ConexionGestion->setInterceptor({});
        // The fatal end closed the connections: opened again for the next case and the end.
        for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()})
            if (cn->State() == 0)
                abro(*cn);
        // Makes sure the failure did take place. If the writer's statements change so that no
        // predicate matches, the case stops here instead of passing without having tried anything.
        ASSERT_TRUE(fallada);
        EXPECT_EQ(r.fin, Fin::Cancelado);
        EXPECT_FALSE(finales.isEmpty()) << "the failed read takes its fatal end";
        EXPECT_FALSE(dialogos.textos().isEmpty()) << "and is told";
        // The old file has fewer bytes than the question needs, so a run that reached its end
        // would have replaced it unasked. Finding it whole shows that the failed read kept the
        // records from being put in place.
        EXPECT_EQ(lee(archivo), QByteArray("viejo\r\n"));
        EXPECT_EQ(RutinasGenerales::ParametrosTexto[1], QString()) << "no summary";
    }
}

TEST_P(SoporteProveedoresTest, AFolderThatCannotBeWrittenWritesNothing)
{
    PedidoSoporteProveedores p = pedido("F");
    // The folder asked for is in truth a file, so nothing can be created under it. This fails the
    // same way whatever rights the test's user has, unlike a folder made read-only.
    p.carpeta = m_carpeta.filePath(QStringLiteral("tapon"));
    dejo(QStringLiteral("tapon"), "un archivo, no una carpeta");
    const Resultado r = GeneroSoporteMagnetico(p);
    EXPECT_EQ(r.fin, Fin::Cancelado);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Error Nº: ")));
    // The message names the path of the first file of the pair, built with QDir so that its
    // separators match. The run stops there with a single message and does not go on to the
    // description file.
    EXPECT_TRUE(dialogos.textos()[0].endsWith(
        QStringLiteral("Archivo: ") + QDir(p.carpeta).filePath(QStringLiteral("IVACPR.340"))));
    EXPECT_EQ(dialogos.titulos()[0], QStringLiteral("Abrir Archivo"));
    EXPECT_EQ(archivos(), QStringList{QStringLiteral("tapon")});
    // A kind this writer does not make writes nothing either.
    EXPECT_EQ(GeneroSoporteMagnetico(pedido("Q")).fin, Fin::SinArchivos);
    EXPECT_EQ(archivos(), QStringList{QStringLiteral("tapon")});
}

TEST_P(SoporteProveedoresTest, GrossIncomePerceptionsByJurisdiction)
{
    // The request names branch 0001, yet Capital's file is expected to hold the voucher of branch
    // 8888 as well. A branch filter added to this kind would break the comparison.
    const auto pedidoP = [&](const char *jurisdiccion) {
        PedidoSoporteProveedores p = pedido("P", "0001");
        p.jurisdiccion = QString::fromLatin1(jurisdiccion);
        return p;
    };
    // Capital: the base from the rate, or the taxed and non-taxed amounts at rate 0; the credit
    // note as "C" with its amounts unsigned; a number of other than 6 digits as zeros; no branch
    // filter.
    const auto sicol = [](const char *cuit, const char *iibb, const char *fecha, const char *tipo,
                          const char *numero, const char *percepcion, const char *base) {
        // Field widths are in the values themselves: the two amounts take 16 columns each with a
        // point, at 44 and 60. The CUIT keeps its hyphens in this layout.
        return RegistroAMano(75)
            .en(1, cuit)
            .en(14, iibb)
            .en(20, fecha)
            .en(30, tipo)
            .en(32, numero)
            .en(44, percepcion)
            .en(60, base)
            .linea();
    };
    ASSERT_EQ(GeneroSoporteMagnetico(pedidoP("CF")).fin, Fin::Terminado);
    // 12.25 at 3 % gives the base 408.33 and 1 at 2.5 % gives 40. At rate 0 the base is the
    // voucher's 0 + 500. The perception of zero and the one on the code outside the VAT book leave
    // no record.
    const QByteArray capital = sicol("30-71234567-1", "123456", "04/03/2024", "FA", "000100000123",
                                     "0000000000012.25", "0000000000408.33") +
                               sicol("20-12345678-3", "000000", "10/03/2024", "CA", "000200000045",
                                     "0000000000006.00", "0000000000500.00") +
                               sicol("30-71234567-1", "123456", "20/03/2024", "FA", "888800000009",
                                     "0000000000001.00", "0000000000040.00");
    EXPECT_EQ(lee(QStringLiteral("SICOLPER.TXT")), capital);
    // Its listing signs the credit note and totals both the perceptions and their bases.
    Resultado listado;
    // The same request runs again with a listing attached, and the file is compared once more
    // below, so printing must not change what is written.
    const std::optional<QStringList> lineas = listo(pedidoP("CF"), listado);
    ASSERT_EQ(listado.fin, Fin::Terminado);
    ASSERT_TRUE(lineas);
    // The return type is spelled out so that the lambda gives back a finished string. Where Qt
    // joins strings lazily, the sum would otherwise refer to pieces already gone.
    const auto proveedor = [](const char *numero, const char *nombre) -> QString {
        return QString::fromLatin1(numero) + QLatin1Char(' ') +
               QString::fromUtf8(nombre).leftJustified(40) + QStringLiteral("  ");
    };
    // The totals follow the signs of the lines: 12,25 - 6,00 + 1,00 = 7,25 and 408,33 - 500,00 +
    // 40,00 = -51,67. The file shows the same credit note unsigned, so listing and file may not
    // share one amount.
    EXPECT_EQ(
        *lineas,
        sinBlancosFinales(
            {titulo(38, "Percepcion de Ingresos Brutos"),
             QStringLiteral("Desde-Hasta Fecha: 01/03/2024 - 31/03/2024"),
             QStringLiteral("Jurisdiccion     : CF"), raya(),
             QStringLiteral("Proveedor                                         Nro.C.U.I.T.       "
                            "Fecha     Comprobante         Percepcion  Base de Calculo"),
             raya(),
             proveedor("0000001", "Ñandú S.A.") +
                 QStringLiteral(
                     "30-71234567-1    04/03/2024  A 0001-00000123          12,25        "
                     "  408,33"),
             proveedor("0000002", "Exento SRL") +
                 QStringLiteral(
                     "20-12345678-3    10/03/2024  A 0002-00000045          -6,00        "
                     " -500,00"),
             proveedor("0000001", "Ñandú S.A.") +
                 QStringLiteral(
                     "30-71234567-1    20/03/2024  A 8888-00000009           1,00        "
                     "   40,00"),
             raya(), totales("3", 93, "            7,25          -51,67"), raya()}));
    EXPECT_EQ(lee(QStringLiteral("SICOLPER.TXT")), capital);

    // Santa Fe: invoices and debit notes only, the amount with a comma.
    ASSERT_EQ(GeneroSoporteMagnetico(pedidoP("SF")).fin, Fin::Terminado);
    // Of the two Santa Fe perceptions only the invoice's 4.5 is left, as the other belongs to the
    // credit note. This layout has the amount in 10 columns with a comma.
    const QByteArray santaFe = RegistroAMano(111)
                                   .en(1, "30-71234567-1")
                                   .en(24, "04/03/2024")
                                   .en(34, "FA")
                                   .en(36, "000100000123")
                                   .en(48, "0000004,50")
                                   .en(58, cerosTxt(12))
                                   .linea();
    EXPECT_EQ(lee(QStringLiteral("IBSTP3.TXT")), santaFe);

    // Buenos Aires: the credit note signed.
    const Resultado ba = GeneroSoporteMagnetico(pedidoP("BA"));
    ASSERT_EQ(ba.fin, Fin::Terminado);
    // The amount has 11 columns and a sign takes the first of them, so the credit note's 6 is
    // written -0000006.00, with one zero less than a positive amount.
    const auto bsas = [](const char *cuit, const char *fecha, const char *tipo, const char *numero,
                         const char *percepcion) {
        return RegistroAMano(48)
            .en(1, cuit)
            .en(14, fecha)
            .en(24, tipo)
            .en(26, numero)
            .en(38, percepcion)
            .linea();
    };
    EXPECT_EQ(lee(QStringLiteral("IBMenP2.TXT")),
              QByteArray(bsas("30-71234567-1", "04/03/2024", "FA", "000100000123", "00000002.00") +
                         bsas("20-12345678-3", "10/03/2024", "CA", "000200000045", "-0000006.00")));
    // Its listing has no base column and one total.
    Resultado listadoBa;
    const std::optional<QStringList> lineasBa = listo(pedidoP("BA"), listadoBa);
    ASSERT_TRUE(lineasBa);
    // The first two lines, title and range, are skipped, as the Capital listing has compared them
    // already. The total is 2,00 - 6,00 = -4,00.
    EXPECT_EQ(
        lineasBa->mid(2),
        sinBlancosFinales(
            {QStringLiteral("Jurisdiccion     : BA"), raya(),
             QStringLiteral("Proveedor                                         "
                            "Nro.C.U.I.T.       Fecha     Comprobante         Percepcion"),
             raya(),
             proveedor("0000001", "Ñandú S.A.") +
                 QStringLiteral("30-71234567-1    04/03/2024  A 0001-00000123           2,00"),
             proveedor("0000002", "Exento SRL") +
                 QStringLiteral("20-12345678-3    10/03/2024  A 0002-00000045          -6,00"),
             raya(), totales("2", 93, "           -4,00"), raya()}));
    ASSERT_EQ(ba.resumen.Archivos().size(), 1U);
    EXPECT_EQ(ba.resumen.Archivos()[0].descripcion,
              QStringLiteral("Percepción de Ingresos Brutos Bs.As. (IBMensual V2.0 R14)"));
    EXPECT_EQ(ba.resumen.Archivos()[0].registros, 2);

    // The three files have different names, so all are still in the folder and can be read back
    // together, each by its own table.
    const std::pair<const char *, const RegistroFijo::Tabla *> leidos[] = {
        {"SICOLPER.TXT", &RegistroSicolper()},
        {"IBSTP3.TXT", &RegistroIbstp3()},
        {"IBMenP2.TXT", &RegistroIbmenp2()}};
    for (const auto &[nombre, tabla] : leidos)
        for (const QByteArray &linea : registrosDe(lee(QString::fromLatin1(nombre))))
            leoPorTabla(linea, *tabla);

    // Another jurisdiction writes nothing and shows no summary.
    const QStringList antes = archivos();
    EXPECT_EQ(GeneroSoporteMagnetico(pedidoP("ME")).fin, Fin::SinArchivos);
    EXPECT_EQ(archivos(), antes);
}

TEST_P(SoporteProveedoresTest, SocialSecurityWithholdings)
{
    // A construction withholding goes by the venture's member; one record per date, certificate
    // and supplier; a group that sums to nothing or less, an annulled row and one out of the
    // range are left out.
    for (const char *s :
         {"('S','0000009','0000001','2024-03-12','1','000100000055',150.4,NULL)",
          "('S','0000009','0000001','2024-03-12','2','000100000055',49.6,NULL)",
          "('S','0000009','0000002','2024-03-14','3','000100000056',-5,NULL)",
          "('S','0000009','0000002','2024-03-15','4','000100000057',10,'2024-03-16')",
          "('S','0000009','0000002','2024-04-01','5','000100000058',10,NULL)",
          "('N','0000002',NULL,'2024-03-20','6','A-77',33.333,NULL)"})
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,INTEGRANTE,FECRETEN,"
                               "NRORETEN,CARTA,IMPRETEN,FECANULACION) VALUES ") +
                QString::fromLatin1(s));
    const auto v31 = [](const char *regimen, const char *cuit, const char *fecha,
                        const char *importe, const char *carta) {
        // Version with wide amounts: 11 columns at 15 and at 36. The certificate is placed from
        // the left, so A-77 is followed by blanks and not brought to 12 digits.
        return RegistroAMano(60)
            .en(1, regimen)
            .en(4, cuit)
            .en(15, "00000000.00")
            .en(26, fecha)
            .en(36, importe)
            .en(47, carta)
            .linea();
    };
    const auto v43 = [](const char *regimen, const char *cuit, const char *fecha,
                        const char *importe, const char *carta) {
        // The same facts in a shorter record, with amounts of 9 columns instead of 11, so the
        // fields after the first amount move to the left. Both files are written in one run from
        // the same groups.
        return RegistroAMano(56)
            .en(1, regimen)
            .en(4, cuit)
            .en(15, "000000.00")
            .en(24, fecha)
            .en(34, importe)
            .en(43, carta)
            .linea();
    };
    PedidoSoporteProveedores p = pedido("S");
    // The regime written at position 1 is the code of the request, not something stored in the
    // withholding. The second run changes it to tell its records from the first ones.
    p.codigo = QStringLiteral("740");
    const Resultado s = GeneroSoporteMagnetico(p);
    ASSERT_EQ(s.fin, Fin::Terminado);
    // The first two rows share date, certificate and member, so 150.4 + 49.6 gives a single record
    // of 200.00. The supplier is member 0000001 and not the venture 0000009.
    const QByteArray s31 = v31("740", "30712345671", "12/03/2024", "00000200.00", "000100000055");
    EXPECT_EQ(lee(QStringLiteral("RETENV31.DAT")), s31);
    EXPECT_EQ(lee(QStringLiteral("RETENV43.DAT")),
              v43("740", "30712345671", "12/03/2024", "000200.00", "000100000055"));
    ASSERT_EQ(s.resumen.Archivos().size(), 2U);
    EXPECT_EQ(s.resumen.Archivos()[1].descripcion,
              QStringLiteral("Retenciones con destino al SUSS (S.I.J.P. V4.0 R3)"));
    EXPECT_EQ(s.resumen.Archivos()[1].registros, 1);

    // Another regime appended after the first, both files asked about.
    p = pedido("N");
    p.codigo = QStringLiteral("742");
    dialogos.olvido();
    // One No for each file, as the first run left a record in both. The count of two texts checks
    // that the question is asked file by file and not once for the pair.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::No);
    ASSERT_EQ(GeneroSoporteMagnetico(p).fin, Fin::Terminado);
    EXPECT_EQ(dialogos.textos().size(), 2);
    const QByteArray n31 = lee(QStringLiteral("RETENV31.DAT"));
    // The old record stays first and unchanged. The new amount, 33.333, is cut to two decimals,
    // and the supplier comes from PROVEEDO's own row because this withholding has no member.
    EXPECT_EQ(n31, s31 + v31("742", "20123456783", "20/03/2024", "00000033.33", "A-77"));
    const QList<QByteArray> n43 = registrosDe(lee(QStringLiteral("RETENV43.DAT")));
    ASSERT_EQ(n43.size(), 2);
    // registrosDe() has taken the line feed off, so it is put back before comparing with a
    // hand-made record, which ends in carriage return and line feed.
    EXPECT_EQ(n43[1] + '\n', v43("742", "20123456783", "20/03/2024", "000033.33", "A-77"));
    for (const QByteArray &linea : registrosDe(n31))
        leoPorTabla(linea, RegistroRetenv31());
    for (const QByteArray &linea : n43)
        leoPorTabla(linea, RegistroRetenv43());
}

TEST_P(SoporteProveedoresTest, GrossIncomeWithholdingsOfCapitalAndBuenosAires)
{
    // Eleven digits once the hyphens are gone, 90112345678. The Capital file keeps the last ten,
    // 0112345678, so the number shows that the cut is made on the left.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET IGRBRT='901-1234567-8' WHERE NUMERO='0000002'"));
    for (const char *s :
         {"('0000001','CF','2024-03-05','b1','000100000077','000100000500','1',30,1000,NULL)",
          "('0000002','CF','2024-03-06','b2','000200000078','000100000501','2',10,1000,NULL)",
          "('0000001','CF','2024-03-07','b3','000100000079','000100000502','3',5,100,NULL)",
          "('0000001','CF','2024-03-08','b4','000100000080','000100000503','1',5,100,"
          "'2024-03-09')",
          "('0000001','BA','2024-03-12','b5','000100000090','000100000504','1',20,500,NULL)",
          "('0000001','BA','2024-03-12','b6','000100000090','000100000504','1',5,100,NULL)",
          "('0000002','BA','2024-03-13','b7','000100000091','000100000505','1',-3,100,NULL)"})
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,"
                               "NRORETEN,CARTA,NROOP,CODRET,IMPRETEN,IMPSUJRET,FECANULACION) "
                               "VALUES ('B',") +
                QString::fromLatin1(s + 1));
    const auto retenciones = [&](const char *jurisdiccion, const char *codigo,
                                 const char *sucursal) {
        // The branch is passed on to the request. In this file it is compared with the
        // certificate's first four digits, which is why the two withholdings have certificates of
        // 0001 and 0002.
        PedidoSoporteProveedores p = pedido("B", sucursal);
        p.jurisdiccion = QString::fromLatin1(jurisdiccion);
        p.codigo = QString::fromLatin1(codigo);
        // The regime codes to take, as two columns each and filled with a blank on the left. The
        // withholding of code 3 is not among them and must not reach the file.
        p.codigos = QStringLiteral(" 1 2");
        // Removed before each run, so that the runs of this test are independent and no question
        // about an existing file comes up.
        QFile::remove(m_carpeta.filePath(QStringLiteral("ARCIBA10.TXT")));
        return GeneroSoporteMagnetico(p);
    };
    const auto ciba = [](const char *norma, const char *fecha, const char *orden,
                         const char *certificado, const char *documento, const char *cuit,
                         const char *situacion, const char *ingresos, const char *iva,
                         const char *nombre, const char *tasa, const char *retenido) {
        // The date is written at 5 and again at 33, and the amount withheld at 162 and 174. Base
        // and other taxes are fixed because both withholdings have 1000 as their base.
        return RegistroAMano(185)
            .en(1, "1")
            .en(2, norma)
            .en(5, fecha)
            .en(15, "03")
            .en(18, orden)
            .en(33, fecha)
            .en(43, "000001000.00")
            .en(55, certificado)
            .en(71, documento)
            .en(72, cuit)
            .en(83, situacion)
            .en(84, ingresos)
            .en(94, iva)
            .en(95, nombre)
            .en(125, "0000000.00")
            .en(135, "0000000.00")
            .en(145, "000001000.00")
            .en(157, tasa)
            .en(162, retenido)
            .en(174, retenido)
            .linea();
    };
    // A rate above 2.8 % under a norm other than "001" and "006" is reported under "016"; a
    // gross-income number of 6 digits is "4" and zeros, one of 10 or more "2" and its last 10.
    const QByteArray primera =
        ciba("016", "05/03/2024", "000100000500", "0001-00000077", "2", "30712345671", "4",
             "0000000000", "1", "Ñandú S.A.", "03.00", "000000030.00");
    // At 1 % the norm asked for stays 029, while the 3 % of the first record turned it into 016.
    // Supplier 0000002 also differs in document type and VAT condition, so both records together
    // cover the choices made by supplier.
    const QByteArray segunda =
        ciba("029", "06/03/2024", "000100000501", "0002-00000078", "1", "20123456783", "2",
             "0112345678", "3", "Exento SRL", "01.00", "000000010.00");
    const Resultado cf = retenciones("CF", "029", "");
    ASSERT_EQ(cf.fin, Fin::Terminado);
    const QByteArray escrito = lee(QStringLiteral("ARCIBA10.TXT"));
    EXPECT_EQ(escrito, primera + segunda);
    for (const QByteArray &linea : registrosDe(escrito))
        leoPorTabla(linea, RegistroArciba());
    EXPECT_EQ(cf.resumen.Archivos().at(0).registros, 2);
    // Norm "006" stays whatever the rate; a branch keeps its own certificates only.
    ASSERT_EQ(retenciones("CF", "006", "0001").fin, Fin::Terminado);
    // The expected record is the first one with the norm at positions 2 to 4 changed. Its rate is
    // still 3 %, so this shows that 006 is not turned into 016.
    EXPECT_EQ(lee(QStringLiteral("ARCIBA10.TXT")), QByteArray(primera).replace(1, 3, "006"));
    ASSERT_EQ(retenciones("CF", "029", "0002").fin, Fin::Terminado);
    EXPECT_EQ(lee(QStringLiteral("ARCIBA10.TXT")), segunda);

    // Buenos Aires: one certificate of one supplier on one date is one record of each file.
    const Resultado ba = retenciones("BA", "000", "");
    ASSERT_EQ(ba.fin, Fin::Terminado);
    // The two rows of certificate 000100000090 add up to 25 withheld. The annulled or negative
    // ones give nothing, so the file has just this record.
    EXPECT_EQ(lee(QStringLiteral("ARIBR1R10.TXT")), RegistroAMano(45)
                                                        .en(1, "30712345671")
                                                        .en(14, "12/03/2024")
                                                        .en(24, "000100000090")
                                                        .en(36, "0000025.00")
                                                        .linea());
    // The second file gives the base as well, 500 + 100 = 600, and has the date last. A group is
    // summed once and written to both files, so their counts in the summary agree.
    EXPECT_EQ(lee(QStringLiteral("ARBancosV1R8.TXT")), RegistroAMano(45)
                                                           .en(1, "30712345671")
                                                           .en(14, "000000600.00")
                                                           .en(26, "0000025.00")
                                                           .en(36, "12/03/2024")
                                                           .linea());
    ASSERT_EQ(ba.resumen.Archivos().size(), 2U);
    EXPECT_EQ(ba.resumen.Archivos()[1].registros, 1);
    // A jurisdiction whose file this writer does not make writes nothing.
    const QStringList antes = archivos();
    EXPECT_EQ(retenciones("TU", "000", "").fin, Fin::SinArchivos);
    EXPECT_EQ(archivos(), antes);
}

TEST_P(SoporteProveedoresTest, GrossIncomeWithholdingsOfMendozaAndSantaFe)
{
    // The first supplier has a gross-income number and the second only zeros, which is what makes
    // one registered and the other not. The payment orders are dated in May, outside the range, so
    // their totals must be looked up by number.
    for (const char *s :
         {"UPDATE PROVEEDO SET DIRECCION='San Martín 123',LOCALIDAD='Godoy Cruz',PROVINCIA='ME',"
          "CODPOSTAL='5501',CALCPIBPR='1' WHERE NUMERO='0000001'",
          "UPDATE PROVEEDO SET DIRECCION='Av. Colón 45',LOCALIDAD='Córdoba',PROVINCIA='CB',"
          "CODPOSTAL='X5000',IGRBRT='0000' WHERE NUMERO='0000002'",
          "INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,NRORETEN,CARTA,NROOP,"
          "CODMOV,CODRET,IMPRETEN,IMPSUJRET) VALUES ('B','0000001','ME','2024-03-05','m1',"
          "'000100000101','000100000600','OP','1',25,1000)",
          "INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,NRORETEN,CARTA,NROOP,"
          "CODMOV,CODRET,IMPRETEN,IMPSUJRET) VALUES ('B','0000002','ME','2024-03-06','m2',"
          "'000100000102','000100000601','OP','1',10,0)",
          "INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,NRORETEN,CARTA,NROOP,"
          "CODMOV,CODRET,IMPRETEN,IMPSUJRET) VALUES ('B','0000001','SF','2024-03-07','s1',"
          "'000100000103','000100000700','OP','5',18,600)",
          "INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,NRORETEN,CARTA,NROOP,"
          "CODMOV,CODRET,IMPRETEN,IMPSUJRET) VALUES ('B','0000002','SF','2024-03-08','s2',"
          "'000100000104','000100000701','OP','6',5,100)",
          "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,FECCONTAB) VALUES "
          "('0000001','000100000700','OP',1234.567,'2024-05-01')",
          "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,FECCONTAB) VALUES "
          "('0000002','000100000701','OP',100,'2024-05-01')"})
        ejecuto(QString::fromUtf8(s));
    // The row answers for Santa Fe's regime code 5 only. Code 6, used by the second withholding,
    // has none and must come out as zeros in both places of the record.
    filaTablas(QStringLiteral("SI531SF52"), funcionTablas({{46, "123"}, {63, "456"}}));
    const auto retenciones = [&](const char *jurisdiccion) {
        PedidoSoporteProveedores p = pedido("B");
        p.jurisdiccion = QString::fromLatin1(jurisdiccion);
        return GeneroSoporteMagnetico(p);
    };

    // Mendoza: the supplier of the province itself without province code, one registered and
    // one not, a rate of 0 marked, the records numbered and the file closed by its end mark.
    const auto sirepe = [](const char *cuit, const char *nombre, const char *inscripto,
                           const char *domicilio, const char *fecha, const char *certificado,
                           const char *base, const char *tasa, const char *retenido,
                           const char *tasaCero, const char *provincia, const char *orden) {
        // Company and supplier CUIT both keep their hyphens in this layout. The province is passed
        // empty for the supplier of Mendoza, which leaves the three columns before the sequence
        // number blank.
        return RegistroAMano(219)
            .en(1, "30-99887766-5")
            .en(14, "202403")
            .en(20, cuit)
            .en(33, nombre)
            .en(73, inscripto)
            .en(74, domicilio)
            .en(144, fecha)
            .en(152, "OTA")
            .en(155, certificado)
            .en(167, "PSO")
            .en(170, base)
            .en(186, tasa)
            .en(194, retenido)
            .en(210, tasaCero)
            .en(211, provincia)
            .en(214, orden)
            .linea();
    };
    const Resultado me = retenciones("ME");
    ASSERT_EQ(me.fin, Fin::Terminado);
    const QByteArray mendoza = lee(QStringLiteral("SIREPE.TXT"));
    // 25 on 1000 gives 002.5000, with four decimals. The second withholding has a base of 0, so
    // the rate is 0 and its mark turns to S. The file ends with a line holding only the end
    // character.
    EXPECT_EQ(
        mendoza,
        QByteArray(sirepe("30-71234567-1", "Ñandú S.A.", "S", "San Martín 123 Godoy Cruz 5501",
                          "20240305", "000100000101", "0000000001000.00", "002.5000",
                          "0000000000025.00", "N", "", "000001") +
                   sirepe("20-12345678-3", "Exento SRL", "N", "Av. Colón 45 Córdoba X5000",
                          "20240306", "000100000102", "0000000000000.00", "000.0000",
                          "0000000000010.00", "S", "904", "000002") +
                   QByteArray("\x1a\r\n")));
    const QList<QByteArray> lineasMendoza = registrosDe(mendoza);
    // Two records and the end mark. Only the first two are read by the table, since the mark has
    // not the length of a record, and the summary does not count it.
    ASSERT_EQ(lineasMendoza.size(), 3);
    for (int i = 0; i < 2; ++i)
        leoPorTabla(lineasMendoza[i], RegistroSirepe());
    EXPECT_EQ(me.resumen.Archivos().at(0).registros, 2);

    // Santa Fe: the regime row's two codes, or zeros without one; the payment order's total.
    const auto sipri = [](const char *fecha, const char *regimen, const char *orden,
                          const char *total, const char *documento, const char *cuit,
                          const char *situacion, const char *ingresos, const char *iva,
                          const char *base, const char *tasa, const char *retenido,
                          const char *segundo) {
        // The amount withheld appears at 123 and at 147, and the date at 2 and at 34. The regime
        // row feeds two places far apart, 12 and 159, passed as separate values.
        return RegistroAMano(161)
            .en(1, "1")
            .en(2, fecha)
            .en(12, regimen)
            .en(15, "03")
            .en(18, orden)
            .en(34, fecha)
            .en(44, total)
            .en(56, documento)
            .en(57, cuit)
            .en(68, situacion)
            .en(69, ingresos)
            .en(79, iva)
            .en(80, "00")
            .en(82, "000000000.00")
            .en(94, "000000000.00")
            .en(106, base)
            .en(118, tasa)
            .en(123, retenido)
            .en(135, "000000000.00")
            .en(147, retenido)
            .en(159, segundo)
            .linea();
    };
    ASSERT_EQ(retenciones("SF").fin, Fin::Terminado);
    const QByteArray santaFe = lee(QStringLiteral("SIPRIBR2.TXT"));
    // The first order's 1234.567 is rounded to 1234.57, and 18 on 600 gives 3 %. The order's total
    // is independent of the base, which is why both are set to different values for the first
    // supplier.
    EXPECT_EQ(
        santaFe,
        QByteArray(sipri("07/03/2024", "123", "000100000700", "000001234.57", "3", "30712345671",
                         "1", "0000123456", "1", "000000600.00", "03.00", "000000018.00", "456") +
                   sipri("08/03/2024", "000", "000100000701", "000000100.00", "1", "20123456783",
                         "3", "0000000000", "3", "000000100.00", "05.00", "000000005.00", "000")));
    for (const QByteArray &linea : registrosDe(santaFe))
        leoPorTabla(linea, RegistroSipribr2());
}

TEST_P(SoporteProveedoresTest, GrossIncomeWithholdingsWithSupplierRegisters)
{
    // One postal code starts with X and the other with D, so the files can show which of them keep
    // the letter and which do not.
    for (const char *s :
         {"UPDATE PROVEEDO SET DIRECCION='San Martín 123',LOCALIDAD='Villa María',PROVINCIA='CB',"
          "CODPOSTAL='X5900' WHERE NUMERO='0000001'",
          "UPDATE PROVEEDO SET DIRECCION='Av. Illia 45',LOCALIDAD='Merlo',PROVINCIA='SL',"
          "CODPOSTAL='D5881',IGRBRT='0000' WHERE NUMERO='0000002'"})
        ejecuto(QString::fromUtf8(s));
    // Córdoba: two withholdings of one supplier, and one of another supplier that is not above 0.
    // San Luis: one. Corrientes: one registered supplier and one without a number.
    for (const char *s :
         {"('0000001','CB','2024-03-05','c1','000100000201','000100000800',20,1000)",
          "('0000001','CB','2024-03-06','c2','000100000202','000100000801',10,400)",
          "('0000002','CB','2024-03-07','c3','000100000203','000100000802',-1,100)",
          "('0000002','SL','2024-03-10','l1','000100000301','000100000900',15,500)",
          "('0000001','CO','2024-03-12','o1','000100000401','000100001000',12,400)",
          "('0000002','CO','2024-03-13','o2','000100000402','000100001001',5,100)"})
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,"
                               "NRORETEN,CARTA,NROOP,IMPRETEN,IMPSUJRET,CODRET) VALUES ('B',") +
                QString::fromLatin1(s + 1).chopped(1) + QStringLiteral(",'1')"));
    // Gives Córdoba's regime 1 the code that ends up in the record's 134 at position 11. San Luis
    // gets a province row with its name, while Córdoba has none.
    filaTablas(QStringLiteral("SI531CB12"), funcionTablas({{46, "034"}}));
    filaTablas(QStringLiteral("SI031SL"), funcionTablas({{1, "San Luis"}}));
    const auto retenciones = [&](const char *jurisdiccion) {
        PedidoSoporteProveedores p = pedido("B");
        p.jurisdiccion = QString::fromLatin1(jurisdiccion);
        return GeneroSoporteMagnetico(p);
    };

    const Resultado cb = retenciones("CB");
    ASSERT_EQ(cb.fin, Fin::Terminado);
    const auto retencion = [](const char *corto, const char *fecha, const char *certificado,
                              const char *base, const char *tasa, const char *retenido,
                              const char *orden) -> QByteArray {
        // One withholding makes two records of different length, 92 and 36, the first with type 01
        // and the second with 02. The short number at 3, the last 8 digits of the certificate, is
        // what ties them together.
        return RegistroAMano(92)
                   .en(1, "01")
                   .en(3, corto)
                   .en(11, "134")
                   .en(14, fecha)
                   .en(24, fecha)
                   .en(34, "00")
                   .en(36, certificado)
                   .en(48, "30-71234567-1")
                   .en(61, base)
                   .en(74, tasa)
                   .en(82, retenido)
                   .linea() +
               RegistroAMano(36)
                   .en(1, "02")
                   .en(3, corto)
                   .en(11, "2O")
                   .en(13, orden)
                   .en(25, fecha)
                   .en(35, "10")
                   .linea();
    };
    // Amounts have a comma here: 20 on 1000 is 002,0000 and 10 on 400 is 002,5000. The withholding
    // of -1 gives neither of its two records.
    const QByteArray cordoba = retencion("00000201", "05/03/2024", "000100000201", "0000001000,00",
                                         "002,0000", "00000020,00", "000100000800") +
                               retencion("00000202", "06/03/2024", "000100000202", "0000000400,00",
                                         "002,5000", "00000010,00", "000100000801");
    EXPECT_EQ(lee(QStringLiteral("ARPRETEN.TXT")), cordoba);
    // One register record per supplier written; a province without its row keeps its code.
    const QByteArray padronCordoba = RegistroAMano(303)
                                         .en(1, "1")
                                         .en(2, "Ñandú S.A.")
                                         .en(102, "30-71234567-1")
                                         .en(115, "0000123456")
                                         .en(125, "0")
                                         .en(126, "San Martín 123")
                                         .en(176, "00000")
                                         .en(244, "Villa María")
                                         .en(294, "X5900")
                                         .en(302, "04")
                                         .linea();
    EXPECT_EQ(lee(QStringLiteral("ARPPROV.TXT")), padronCordoba);
    // The register comes first in the summary. It counts one supplier although two withholdings
    // were written, and the other file counts 4 because each of them makes two records. The
    // supplier of the negative withholding is not in the register.
    ASSERT_EQ(cb.resumen.Archivos().size(), 2U);
    EXPECT_EQ(cb.resumen.Archivos()[0].nombre, QStringLiteral("ARPPROV.TXT"));
    EXPECT_EQ(cb.resumen.Archivos()[0].registros, 1);
    EXPECT_EQ(cb.resumen.Archivos()[1].registros, 4);

    const Resultado sl = retenciones("SL");
    ASSERT_EQ(sl.fin, Fin::Terminado);
    // 15 on 500 gives 3 %, here with a point as the decimal sign, unlike Córdoba's comma. The
    // certificate is cut to its last 8 digits and the CUIT loses its hyphens.
    EXPECT_EQ(lee(QStringLiteral("AGRRETEN.TXT")), RegistroAMano(67)
                                                       .en(1, "00000301")
                                                       .en(9, "10/03/2024")
                                                       .en(19, "20123456783")
                                                       .en(30, "0")
                                                       .en(31, "0000000500.00")
                                                       .en(44, "100.00")
                                                       .en(50, "003.00")
                                                       .en(56, "00000015.00")
                                                       .en(67, "N")
                                                       .linea());
    // The postal code has four columns, so D5881 is written 5881; Córdoba's register has room for
    // the whole X5900. The province goes by the name in its row, and a number of zeros stays
    // zeros.
    EXPECT_EQ(lee(QStringLiteral("AGRPROV.TXT")), RegistroAMano(203)
                                                      .en(1, "20123456783")
                                                      .en(12, "Exento SRL")
                                                      .en(62, "IIBB DIRECTO")
                                                      .en(77, "0000000000000")
                                                      .en(90, "Av. Illia 45")
                                                      .en(140, "Merlo")
                                                      .en(170, "5881")
                                                      .en(174, "San Luis")
                                                      .linea());

    ASSERT_EQ(retenciones("CO").fin, Fin::Terminado);
    const auto corrientes = [](const char *cuit, const char *orden, const char *fecha,
                               const char *certificado, const char *base, const char *tasa,
                               const char *retenido, const char *inscripto) {
        // The payment order is cut to its last 10 digits and the certificate to 8, so 000100001000
        // becomes 0100001000. The last column tells the registered supplier from the one whose
        // number is all zeros.
        return RegistroAMano(97)
            .en(1, "30998877665")
            .en(12, "00")
            .en(14, "202403")
            .en(20, cuit)
            .en(31, "00")
            .en(33, orden)
            .en(43, fecha)
            .en(53, "2024")
            .en(57, "00")
            .en(59, certificado)
            .en(67, base)
            .en(79, tasa)
            .en(84, retenido)
            .en(96, "0")
            .en(97, inscripto)
            .linea();
    };
    const QByteArray esperadoCorrientes =
        corrientes("30712345671", "0100001000", "12/03/2024", "00000401", "000000400,00", "03,00",
                   "000000012,00", "S") +
        corrientes("20123456783", "0100001001", "13/03/2024", "00000402", "000000100,00", "05,00",
                   "000000005,00", "N");
    EXPECT_EQ(lee(QStringLiteral("CORRRET.TXT")), esperadoCorrientes);

    const std::pair<const char *, const RegistroFijo::Tabla *> leidos[] = {
        {"ARPPROV.TXT", &RegistroArpprov()},
        {"AGRRETEN.TXT", &RegistroAgrreten()},
        {"AGRPROV.TXT", &RegistroAgrprov()},
        {"CORRRET.TXT", &RegistroCorrret()}};
    for (const auto &[nombre, tabla] : leidos)
        for (const QByteArray &linea : registrosDe(lee(QString::fromLatin1(nombre))))
            leoPorTabla(linea, *tabla);
    // Córdoba's records alternate, so an even index is a withholding and an odd one its payment
    // order. Reading them all with one table would fail on the length of every second line.
    const QList<QByteArray> lineasCordoba = registrosDe(cordoba);
    for (int i = 0; i < lineasCordoba.size(); ++i)
        leoPorTabla(lineasCordoba[i],
                    i % 2 == 0 ? RegistroArpretenRetencion() : RegistroArpretenOrden());
}

TEST_P(SoporteProveedoresTest, IncomeTaxWithholdings)
{
    for (const char *s :
         {"UPDATE PROVEEDO SET DIRECCION='San Martín 123',LOCALIDAD='Villa María',PROVINCIA='CB',"
          "CODPOSTAL='X5900' WHERE NUMERO='0000001'",
          "UPDATE PROVEEDO SET DIRECCION='Av. Libertador 1',LOCALIDAD='Montevideo',"
          "PROVINCIA='EX',CODPOSTAL='11000' WHERE NUMERO='0000002'"})
        ejecuto(QString::fromUtf8(s));
    // Two withholdings of one certificate make one group; a foreign supplier by its province's
    // tax identifier; a regime without its row; a group that is not above 0.
    for (const char *s :
         {"('0000001','2024-03-05','g1','000100000501','000100001100','78',100,5000,6000)",
          "('0000001','2024-03-05','g2','000100000501','000100001100','78',20.5,1000,1000)",
          "('0000002','2024-03-06','g3','000100000502','000100001101','99',50,2000,2000)",
          "('0000001','2024-03-07','g4','000100000503','000100001102','78',-5,100,100)"})
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CARTA,"
                               "NROOP,CODRET,IMPRETEN,IMPSUJRET,IMPABONADO) VALUES ('G',") +
                QString::fromLatin1(s + 1));
    // Links regime 78 to the code 078 of the file. Regime 99 is left without a row, and the
    // withholding that uses it is still written, with 000 as its code.
    filaTablas(QStringLiteral("SI491781"), funcionTablas({{61, "078"}}));
    // The province row of a foreign supplier holds the country's name at 1 and a tax identifier at
    // 59. The identifier goes to the end of the record, where a local supplier has zeros.
    filaTablas(QStringLiteral("SI031EX"), funcionTablas({{1, "Uruguay"}, {59, "50012345678"}}));
    const auto retencion = [](const char *codigo, const char *fecha, const char *numero,
                              const char *abonado, const char *impuesto, const char *regimen,
                              const char *base, const char *condicion, const char *retenido,
                              const char *documento, const char *cuit, const char *certificado,
                              const char *nombre, const char *anexo) {
        // The date is written at 3 for the voucher and at 66 for the withholding, the same one
        // here. The blank date at 99 keeps its slashes, so it is text to be compared and not an
        // empty field.
        return RegistroAMano(197)
            .en(1, codigo)
            .en(3, fecha)
            .en(13, numero)
            .en(29, abonado)
            .en(45, impuesto)
            .en(48, regimen)
            .en(51, "1")
            .en(52, base)
            .en(66, fecha)
            .en(76, condicion)
            .en(78, "0")
            .en(79, retenido)
            .en(93, "000000")
            .en(99, "  /  /    ")
            .en(109, documento)
            .en(111, cuit)
            .en(131, certificado)
            .en(145, nombre)
            .en(175, "0")
            .en(176, anexo)
            .linea();
    };
    const auto corrida = [&](const char *dato) {
        PedidoSoporteProveedores p = pedido("G");
        p.dato = QString::fromLatin1(dato);
        // Both files are deleted because each run writes the pair. Leaving one of them would bring
        // up the question and might append to the old records.
        QFile::remove(m_carpeta.filePath(QStringLiteral("RG4103V71R2.DAT")));
        QFile::remove(m_carpeta.filePath(QStringLiteral("RG4103DP.DAT")));
        return GeneroSoporteMagnetico(p);
    };
    const Resultado c = corrida("C");
    ASSERT_EQ(c.fin, Fin::Terminado);
    // Withheld 100 + 20.5, base 5000 + 1000 and paid 6000 + 1000 are summed over the two rows of
    // the certificate. Its number is rebuilt with the year in the middle: 000100000501 of 2024
    // becomes 0001 2024 000501. The group of -5 is left out.
    const QByteArray porCertificado =
        retencion("05", "05/03/2024", "00012024000501", "0000000007000.00", "217", "078",
                  "00000006000.00", "01", "00000000120.50", "80", "30712345671", "00012024000501",
                  "Ñandú S.A.", "00000000000") +
        retencion("05", "06/03/2024", "00012024000502", "0000000002000.00", "218", "000",
                  "00000002000.00", "00", "00000000050.00", "96", "20123456783", "00012024000502",
                  "Exento SRL", "50012345678");
    const QByteArray escrito = lee(QStringLiteral("RG4103V71R2.DAT"));
    EXPECT_EQ(escrito, porCertificado);
    for (const QByteArray &linea : registrosDe(escrito))
        leoPorTabla(linea, RegistroRetencionesSicore());
    // One subject record per group written.
    const QByteArray sujetos = RegistroAMano(83)
                                   .en(1, "30712345671")
                                   .en(12, "Ñandú S.A.")
                                   .en(32, "San Martín 123")
                                   .en(52, "Villa María")
                                   .en(72, "03")
                                   .en(74, "X5900")
                                   .en(82, "80")
                                   .linea() +
                               RegistroAMano(83)
                                   .en(1, "20123456783")
                                   .en(12, "Exento SRL")
                                   .en(32, "Av. Libertador 1")
                                   .en(52, "Montevideo")
                                   .en(72, "00")
                                   .en(74, "11000")
                                   .en(82, "96")
                                   .linea();
    EXPECT_EQ(lee(QStringLiteral("RG4103DP.DAT")), sujetos);
    for (const QByteArray &linea : registrosDe(sujetos))
        leoPorTabla(linea, RegistroSujetosSicore());
    ASSERT_EQ(c.resumen.Archivos().size(), 2U);
    EXPECT_EQ(c.resumen.Archivos()[0].nombre, QStringLiteral("RG4103V71R2.DAT"));
    // Two subjects for two groups. The second file follows the groups written, so the negative one
    // adds no subject either.
    EXPECT_EQ(c.resumen.Archivos()[1].registros, 2);

    // By payment order: its code and its digits.
    ASSERT_EQ(corrida("O").fin, Fin::Terminado);
    const QList<QByteArray> porOrden = registrosDe(lee(QStringLiteral("RG4103V71R2.DAT")));
    ASSERT_EQ(porOrden.size(), 2);
    // By payment order the voucher code changes from 05 to 06 and the number is the order's 12
    // digits, without the year, followed by blanks up to column 28.
    EXPECT_EQ(porOrden[0].left(28), QByteArray("0605/03/2024000100001100    "));
    // Income tax takes no invoice.
    EXPECT_EQ(corrida("F").fin, Fin::SinArchivos);

    // The listing numbers its records and names the certificate by its year.
    PedidoSoporteProveedores p = pedido("G");
    p.dato = QStringLiteral("C");
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    Resultado r;
    const std::optional<QStringList> lineas = listo(p, r);
    ASSERT_EQ(r.fin, Fin::Terminado);
    ASSERT_TRUE(lineas);
    // The listing numbers its lines and totals 120,50 + 50,00 = 170,50. The certificate has its
    // year here as in the file, while the payment order is shown as branch and number.
    EXPECT_EQ(
        lineas->mid(1),
        sinBlancosFinales(
            {QStringLiteral("Desde-Hasta Fecha: 01/03/2024 - 31/03/2024"), raya(),
             QStringLiteral("Orden   Fecha    T.I. CUIT         Regimen Provdor Razon Social  "
                            "                               Importe Certificado      Orden "
                            "de Pago"),
             raya(),
             QStringLiteral("00001 05/03/2024 80 30-71234567-1 078   0000001 ") +
                 QStringLiteral("Ñandú S.A.").leftJustified(36) +
                 QStringLiteral("          120,50 0001-2024-000501 0001-00001100"),
             QStringLiteral("00002 06/03/2024 96 20-12345678-3 000   0000002 ") +
                 QStringLiteral("Exento SRL").leftJustified(36) +
                 QStringLiteral("           50,00 0001-2024-000502 0001-00001101"),
             raya(), totales("2", 87, "          170,50"), raya()}));
}

TEST_P(SoporteProveedoresTest, VatWithholdingsByInvoice)
{
    const QString regimenEmpresa = DatosGenerales.RegimenRetIVA;
    // The company's own regime, to be used for suppliers of condition 06. It is a global, so the
    // old value is kept and put back right after the run, before any ASSERT could leave the test.
    DatosGenerales.RegimenRetIVA = QStringLiteral("499");
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUESTO='6' WHERE NUMERO='0000001'"));
    filaTablas(QStringLiteral("SI021P6"), funcionTablas({{16, "06"}}));
    // The regime a voucher of kind FP has by itself. The first run must pass over it in favour of
    // the company's 499, and the run by payment order must find it. There is no such row for CP,
    // so the credit note's regime is 000.
    filaTablas(QStringLiteral("SI481FP"), funcionTablas({{61, "831"}}));
    // Two withholding rows of one invoice, and one of a credit note.
    for (const char *s :
         {"('0000001','2024-03-20','i1','000100000601','000100001200','000100000001','FP',20,"
          "1000)",
          "('0000001','2024-03-20','i2','000100000601','000100001200','000100000001','FP',5,210)",
          "('0000002','2024-03-21','i3','000100000602','000100001201','000100000002','CP',7,"
          "300)"})
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CARTA,"
                               "NROOP,CABEZA,CODCABEZA,IMPRETEN,IMPSUJRET) VALUES ('I',") +
                QString::fromLatin1(s + 1));
    PedidoSoporteProveedores p = pedido("I");
    p.dato = QStringLiteral("F");
    Resultado r;
    const std::optional<QStringList> lineas = listo(p, r);
    DatosGenerales.RegimenRetIVA = regimenEmpresa;
    ASSERT_EQ(r.fin, Fin::Terminado);
    // The listing names the voucher withheld; the credit note counts against the invoice.
    ASSERT_TRUE(lineas);
    // The lines before the column heading are skipped. 20 + 5 of the invoice less 7 of the credit
    // note give the total of 18,00, while the file below holds the 7 without a sign.
    EXPECT_EQ(
        lineas->mid(3),
        sinBlancosFinales(
            {QStringLiteral("Orden   Fecha    T.I. CUIT         Regimen Provdor Razon Social  "
                            "             Comprobante       Importe Certificado      Orden "
                            "de Pago"),
             raya(),
             QStringLiteral("00001 20/03/2024 80 30-71234567-1 499   0000001 Ñandú S.A.       "
                            "          0001-00000123       25,00 0001-2024-000601 "
                            "0001-00001200"),
             QStringLiteral("00002 21/03/2024 96 20-12345678-3 000   0000002 Exento SRL       "
                            "          0002-00000045       -7,00 0001-2024-000602 "
                            "0001-00001201"),
             raya(), totales("2", 87, "           18,00"), raya()}));
    const auto registro = [](const char *codigo, const char *emision, const char *numero,
                             const char *importe, const char *regimen, const char *base,
                             const char *fecha, const char *retenido, const char *documento,
                             const char *cuit, const char *certificado, const char *nombre) {
        // The tax 767 and the condition 03 are fixed for both records of this run. The voucher's
        // own date goes at 3 and the withholding's at 66, so here the two differ.
        return RegistroAMano(197)
            .en(1, codigo)
            .en(3, emision)
            .en(13, numero)
            .en(29, importe)
            .en(45, "767")
            .en(48, regimen)
            .en(51, "1")
            .en(52, base)
            .en(66, fecha)
            .en(76, "03")
            .en(78, "0")
            .en(79, retenido)
            .en(93, "000000")
            .en(99, "  /  /    ")
            .en(109, documento)
            .en(111, cuit)
            .en(131, certificado)
            .en(145, nombre)
            .en(175, "0")
            .en(176, "00000000000")
            .linea();
    };
    // The invoice's total once, not once per withholding row; condition "06" takes the
    // company's regime; the credit note reports its withholding as amount and base.
    const QByteArray esperado = registro("01", "04/03/2024", "000100000123", "0000000001210.00",
                                         "499", "00000001210.00", "20/03/2024", "00000000025.00",
                                         "80", "30712345671", "00012024000601", "Ñandú S.A.") +
                                registro("03", "10/03/2024", "000200000045", "0000000000007.00",
                                         "000", "00000000007.00", "21/03/2024", "00000000007.00",
                                         "96", "20123456783", "00012024000602", "Exento SRL");
    EXPECT_EQ(lee(QStringLiteral("RG4103V71R2.DAT")), esperado);
    ASSERT_EQ(r.resumen.Archivos().size(), 2U);
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion,
              QStringLiteral("Retenciones de I.V.A. (SI.CO.RE. V7.1 R3)"));
    // A subject is written for each group, the credit note's included, because by invoice that
    // group is still reported.
    EXPECT_EQ(registrosDe(lee(QStringLiteral("RG4103DP.DAT"))).size(), 2);

    // By payment order the amounts are signed by the vouchers withheld, so the credit note's
    // group is left out, and the voucher code comes from the window.
    p.dato = QStringLiteral("O");
    QStringList pedidos;
    // Stands in for the window and notes each call with its values joined by bars. One call is
    // expected, for the invoice's group; the credit note's group is dropped without asking for a
    // code.
    p.codigoMovimiento = [&](const QString &tipo, const QString &proveedor, const QDate &fecha,
                             const QString &orden, const QString &certificado) {
        pedidos << QStringList{tipo, proveedor, fecha.toString(Qt::ISODate), orden, certificado}
                       .join(QLatin1Char('|'));
        return QStringLiteral("FP");
    };
    // With condition 1 the supplier no longer takes the company's regime. The same invoice must
    // now come out with 831, the code set for kind FP above.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUESTO='1' WHERE NUMERO='0000001'"));
    QFile::remove(m_carpeta.filePath(QStringLiteral("RG4103V71R2.DAT")));
    QFile::remove(m_carpeta.filePath(QStringLiteral("RG4103DP.DAT")));
    ASSERT_EQ(GeneroSoporteMagnetico(p).fin, Fin::Terminado);
    EXPECT_EQ(pedidos,
              QStringList{QStringLiteral("I|0000001|2024-03-20|000100001200|000100000601")});
    const QList<QByteArray> porOrden = registrosDe(lee(QStringLiteral("RG4103V71R2.DAT")));
    ASSERT_EQ(porOrden.size(), 1);
    // The order's number goes where the voucher's was, under code 06. The amount is zero because
    // the withholdings of this test were inserted without an IMPABONADO. Tax 767 and regime 831
    // end the 50 columns compared.
    EXPECT_EQ(porOrden[0].left(50),
              QByteArray("0620/03/2024000100001200    0000000000000.00767831"));
    // Index 75 is position 76, the condition: 01 by payment order, where the same supplier's
    // record by invoice had 03.
    EXPECT_EQ(porOrden[0].mid(75, 2), QByteArray("01"));
}

// By invoice, a group counts for or against the total by the account sign of its voucher's code
// (position 60), whatever the code's kind: a voucher of invoice kind that subtracts counts against
// the others, one of credit-note kind that adds counts for them; the kind still says the voucher
// code and what is reported as the voucher's amount and base.
TEST_P(SoporteProveedoresTest, VatWithholdingsByInvoiceTakeTheSignOfTheVoucherCode)
{
    // listado and total carry the sign the group counts with; registro joins the voucher code and
    // the amount, which depend on the kind alone. Keeping them apart is what shows the two rules
    // do not mix.
    const struct
    {
        const char *codigo, *clase, *signo;
        const char *listado;  // the withholding as listed (12 columns)
        const char *total;    // the run's total (16 columns)
        const char *registro; // the voucher code and amount the record reports
    } casos[] = {
        {"ND", "FP", "-", "       -7,00", "           -7,00", "010000000001000.00"},
        {"NC", "CP", "+", "        7,00", "            7,00", "030000000000007.00"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.codigo);
        // Empties the withholdings and then the one voucher below, so each case has a single group
        // and its total is that group's amount. The code's row is added new in each case.
        ejecuto(QStringLiteral("DELETE FROM RETENCIO"));
        filaTablas(QStringLiteral("SI121") + QLatin1String(k.codigo),
                   funcionTablas({{16, k.clase}, {26, "S"}, {60, k.signo}}));
        ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP WHERE NROINTERNO = '000100000700'"));
        // The voucher's own SIGNO is 1 in both cases. The difference in sign can then come only
        // from position 60 of the code's row.
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,"
                               "FECEMISION,FECCONTAB,TOTALML,SIGNO) VALUES ('0000001',"
                               "'000100000700','%1','A','000100000700','2024-03-18','2024-03-18',"
                               "1000,1)")
                    .arg(QLatin1String(k.codigo)));
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CARTA,"
                               "NROOP,CABEZA,CODCABEZA,IMPRETEN,IMPSUJRET) VALUES ('I','0000001',"
                               "'2024-03-20','i1','000100000601','000100001200','000100000700',"
                               "'%1',7,300)")
                    .arg(QLatin1String(k.codigo)));
        // Both cases write the same two files, so the first one's are removed and the second
        // starts without old records.
        QFile::remove(m_carpeta.filePath(QStringLiteral("RG4103V71R2.DAT")));
        QFile::remove(m_carpeta.filePath(QStringLiteral("RG4103DP.DAT")));
        PedidoSoporteProveedores p = pedido("I");
        p.dato = QStringLiteral("F");
        Resultado r;
        const std::optional<QStringList> lineas = listo(p, r);
        ASSERT_EQ(r.fin, Fin::Terminado);
        ASSERT_TRUE(lineas);
        ASSERT_GE(lineas->size(), 7);
        // Index 5 is the only detail line, after title, range, rule, heading and rule. The text
        // joins voucher number, amount and certificate, so the amount is checked in its own
        // column.
        EXPECT_TRUE(lineas->at(5).contains(QStringLiteral("0001-00000700") +
                                           QLatin1String(k.listado) +
                                           QStringLiteral(" 0001-2024-000601")))
            << lineas->at(5).toStdString();
        EXPECT_EQ(lineas->at(7), totales("1", 87, k.total));
        const QList<QByteArray> registros = registrosDe(lee(QStringLiteral("RG4103V71R2.DAT")));
        ASSERT_EQ(registros.size(), 1);
        // Index 28 is position 29, where the 16 columns of the voucher's amount begin. Joined to
        // the first two characters they give the code and the amount in the order the case writes
        // them.
        EXPECT_EQ(registros[0].left(2) + registros[0].mid(28, 16).trimmed(),
                  QByteArray(k.registro).left(2) + QByteArray(k.registro).mid(2).trimmed());
    }
}

// Gives the TEST_P cases above their engines. The value passed is what GetParam() returns, and the
// killed-writer test uses it to start its process on the same engine.
TMOX_MOTORES_DE_PRUEBA(SoporteProveedoresTest);

} // namespace
