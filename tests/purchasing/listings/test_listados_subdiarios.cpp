// The supplier books on SQLite and PostgreSQL: the VAT book line of every country layout and of
// the installations that change it, the subledger's debit and credit columns with annulled
// vouchers, the vouchers each book leaves out, the names and tax ids printed for occasional,
// missing and id-less suppliers, the rate captions of both VAT books, the confidential
// suppliers, the detail levels and a period with nothing to list, the summaries per operation
// and per voucher code against the book's totals; the same lines read back from the PDF printer
// and the cells from the workbook.

#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "LibroDeCalculo.h"
#include "ListadosSubdiarios.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace LS = ListadosSubdiarios;

// Fixture shared by the cases below: SetUp fills the code and supplier tables, comprobante adds
// vouchers, pedido builds the request, and listo or libro runs the listing and reads back what it
// wrote. The listing takes its country, installation and user from process-wide globals, so a case
// changes its layout by assigning them between runs.
class ListadosSubdiariosDeProveedores : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
        // for here; otherwise the inserts below would run without a prepared station.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Copies of the globals that the cases overwrite. TearDown puts them back, so a country,
        // installation or profile set in one case does not reach the tests that run after it in
        // the same process.
        m_datos = DatosGenerales;
        m_perfil = PerfilUsuario;
        m_etiqueta = EtiquetaIdTributaria;
        // Every expected amount below is written with two decimals, and the cases that set no
        // country or installation rely on PAIS and NMOD being empty.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.EstructuraProveedores.clear();
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
        DatosGenerales.Direccion = QStringLiteral("CALLE 123");
        DatosGenerales.Localidad = QStringLiteral("ROSARIO");
        DatosGenerales.Provincia = QStringLiteral("SANTA FE");
        DatosGenerales.Cuit = QStringLiteral("30-70000000-1");
        EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
        PerfilUsuario.clear();
        codigo("FA", "Factura", "FP", '+');
        codigo("NC", "Nota Credito", "CP", '-');
        // The three suppliers differ on purpose-relevant points: 0000001 has a tax id and
        // condition RI, 0000002 has a null tax id and AUXILIAR1 5, which the KEMA case relies on,
        // and 9900001 holds a name and tax id that must give way to the voucher's. Number 0000009
        // must stay out of this table, because one case uses it as a supplier that does not exist.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CUIT,AUXILIAR1) "
                               "VALUES ('0000001','PROVEEDOR UNO','RI','20-12345678-9','0'),"
                               "('0000002','PROVEEDOR DOS','MO',NULL,'5'),"
                               "('9900001','OCASIONAL','CF','99-99999999-9','0')"));
        // The name of condition MO, which the VAT book prints where supplier 0000002 has no tax
        // id. The name of RI is added by the operation summary case alone.
        filaTablas(QStringLiteral("SI021PMO"), QStringLiteral("Monotributista"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        PerfilUsuario = m_perfil;
        EtiquetaIdTributaria = m_etiqueta;
        EstacionDePrueba::TearDown();
    }
    // A voucher code kept in both VAT books and the subledger, with its sign.
    void codigo(const char *codigo, const char *descripcion, const char *clase, char signo)
    {
        // All the placeholders are filled in one call, and %2 serves twice, so the description
        // goes into both FUNCION and ALFA01. For FA the key becomes SI121FA with class FP and sign
        // +. The VAT book prints that class as FC, and class CP of the credit note as NC, so the
        // expected lines do not show the text passed here.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02,ALFA05,ALFA11,"
                               "ALFA13) VALUES ('SI121%1','%2','%2','%3','S','%4','S')")
                    .arg(QLatin1String(codigo), QLatin1String(descripcion), QLatin1String(clase),
                         QChar::fromLatin1(signo)));
    }
    // An aggregate filled by position. The members with defaults may be left off the end but not
    // skipped: to give a subledger date, a voucher must also give percepcionIB and an annulment
    // date, with QDate() standing for not annulled.
    struct Voucher
    {
        const char *proveedor, *interno, *codigo, *nroReal;
        QDate contable, emision;
        double total, gravado, noGravado, iva;
        double percepcionIB = 0;
        QDate anulado{};
        QDate subdiario{};
        const char *nombre = "";
        const char *cuit = "";
    };
    void comprobante(const Voucher &v)
    {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper
        // while the calling case goes on. Amounts are stored positive and SIGNO is 1 for credit
        // notes too, so the minus that the VAT book prints for them cannot come from the stored
        // row's amounts or SIGNO; the code NC has to bring it.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "FECCONTAB,FECEMISION,FECVENC,FECSUB,FECANULACION,RAZSOCIAL,CUIT,"
                           "MONEDAORIG,TOTALML,GRAVT1ML,NOGRAVT1ML,IVAT1ML,PERCIBML,SIGNO,"
                           "SIGNOSALDO) VALUES (?,?,?,?,'A',?,?,?,?,?,?,?,'L',?,?,?,?,?,1,1)"),
            QVariantList{QString::fromLatin1(v.proveedor), QString::fromLatin1(v.interno),
                         QString::fromLatin1(v.codigo), QString::fromLatin1(v.nroReal), v.contable,
                         v.emision, v.emision,
                         v.subdiario.isValid() ? QVariant(v.subdiario) : QVariant(),
                         v.anulado.isValid() ? QVariant(v.anulado) : QVariant(),
                         QString::fromLatin1(v.nombre), QString::fromLatin1(v.cuit), v.total,
                         v.gravado, v.noGravado, v.iva, v.percepcionIB}));
    }
    void factura()
    {
        // Issued on the 5th and accounted on the 6th: detail lines of the VAT book begin with
        // 05/03 while its date total reads 06/03, so the two dates cannot be mistaken for each
        // other. The amounts agree, 1000 + 210 = 1210.
        comprobante({"0000001", "000100000001", "FA", "000100000123", QDate(2026, 3, 6),
                     QDate(2026, 3, 5), 1210, 1000, 0, 210});
    }
    LS::Pedido pedido(const char *tipo = "I") const
    {
        LS::Pedido p;
        p.tipo = QLatin1String(tipo);
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.codigos = QStringList{QStringLiteral("FA"), QStringLiteral("NC")};
        p.leyendaCodigos = QStringLiteral("Todos");
        return p;
    }
    // The listing into a text file: its lines, none when it left no file; the blank lines only
    // when asked for.
    QStringList listo(const LS::Pedido &p, bool &impreso,
                      Qt::SplitBehavior blancas = Qt::SkipEmptyParts)
    {
        const QString ruta = m_carpeta.filePath(QStringLiteral("subdiario.txt"));
        // The same path serves every run of a case, and a listing with nothing to print leaves no
        // file. Without this removal, the lines of an earlier run would be read as the result of
        // the present one.
        QFile::remove(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        r.Fecha = QStringLiteral("31/03/2026");
        // AbroListado has to prepare the record before Imprimo writes through it, and Imprimo's
        // result tells whether there was anything to list.
        RutinasImpresion::AbroListado(r);
        impreso = LS::Imprimo(r, p);
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Lines end in CR LF. With Qt::KeepEmptyParts the piece after the last line break is kept
        // as well, which is why the exact lists in the summary cases end with an empty string.
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), blancas);
    }
    // For the cases that expect output: a listing that prints nothing is recorded as a failure
    // here, and the lines, possibly none, still go back to the caller.
    QStringList listo(const LS::Pedido &p, Qt::SplitBehavior blancas = Qt::SkipEmptyParts)
    {
        bool impreso = false;
        QStringList l = listo(p, impreso, blancas);
        EXPECT_TRUE(impreso);
        return l;
    }
    // The listing into a workbook: its rows of cells.
    LibroDeCalculo::Celdas libro(const LS::Pedido &p)
    {
        // The workbook version is a global as well. It is held at 5 for this run and put back
        // before the first expectation.
        const qint32 excel = VersionExcel;
        VersionExcel = 5;
        const QString ruta = m_carpeta.filePath(QStringLiteral("subdiario.xlsx"));
        QFile::remove(ruta);
        // The record carries no path for a workbook; the path is given as the answer to the file
        // dialog, so it must be in place before AbroListado is called.
        dialogos.respondoArchivo(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("E");
        r.Fecha = QStringLiteral("31/03/2026");
        RutinasImpresion::AbroListado(r);
        // A cancelled opening stops before Imprimo, and bien is then false. The check waits until
        // VersionExcel has its old value again.
        const bool bien = !r.Cancelado && LS::Imprimo(r, p);
        VersionExcel = excel;
        EXPECT_TRUE(bien);
        LibroDeCalculo leido;
        LibroDeCalculo::Celdas celdas;
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. After a
        // failure the cells may be empty, so callers have to read them with value() or check their
        // indexes first.
        EXPECT_TRUE(leido.abro(ruta)) << leido.error().toStdString();
        EXPECT_TRUE(leido.leoHoja(leido.hojas().value(0), celdas));
        return celdas;
    }
    // The first row of cells that begins with the text.
    static QList<QVariant> filaQueEmpieza(const LibroDeCalculo::Celdas &celdas,
                                          const QString &inicio)
    {
        // The whole first cell must equal the text, unlike queEmpiezan, which compares beginnings.
        // A row without cells reads as an empty string here instead of going out of range.
        for (const QList<QVariant> &f : celdas)
            if (f.value(0).toString() == inicio)
                return f;
        // An empty row is a usable answer: value(n) on it gives an invalid QVariant, so the
        // caller's comparison with a caption or an amount fails in the normal way instead of
        // crashing.
        return {};
    }
    static QString sinBlancosFinales(QString l)
    {
        // Expected lines are built from fixed-width columns, and a blank last column would leave
        // spaces that the text file does not hold. Just the blanks at the end go; those at the
        // beginning are part of the layout.
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        return l;
    }
    static QStringList queEmpiezan(const QStringList &lineas, const QString &inicio)
    {
        // Order and repeated lines are kept, so a comparison of the whole list also proves the
        // order of printing, and size() shows that a line was printed once and not twice.
        QStringList l;
        for (const QString &s : lineas)
            if (s.startsWith(inicio))
                l << s;
        return l;
    }

    // The word struct is needed: the global variable DatosGenerales has the same name as its type
    // and hides it, so the bare name would mean the variable.
    struct DatosGenerales m_datos;
    QString m_perfil, m_etiqueta;
    // One directory for each fixture object, removed with its files when the object is destroyed,
    // so two cases never share a listing file.
    QTemporaryDir m_carpeta;
};

TEST_P(ListadosSubdiariosDeProveedores, CadaPaisTieneSuLineaDelLibroDeIva)
{
    factura();
    // The amounts right-aligned in their widths: 14 for the total, 11 for VAT.
    const auto a = [](const char *importe, int ancho) {
        // rightJustified pads but does not cut by default, so an amount wider than its column
        // would push the rest of the expected line to the right instead of hiding the difference.
        return QString::fromLatin1(importe).rightJustified(ancho);
    };
    // The untaxed amount of this invoice is zero, and the book prints a zero as blanks. The column
    // still takes its 14 places, or the VAT after it would move left.
    const QString b14(14, QLatin1Char(' '));
    const auto izquierda = [](const QString &texto, int ancho) {
        return texto.leftJustified(ancho);
    };
    const QString numero = QStringLiteral("0001-00000123");
    // One invoice in seven layouts. In the first, date, name, tax id, condition, class, letter and
    // number fill 68 columns, then come total, taxed, untaxed and VAT. M pads its shorter number
    // back to 68, C starts its amounts at 78, B at 87 and Z at 53; R puts the total last, and B
    // puts the untaxed amount before the taxed one. Country P has a case of its own, as its
    // amounts come by rate.
    const struct
    {
        const char *pais;
        QString linea;
    } casos[] = {
        {"", QStringLiteral("05/03/2026 PROVEEDOR UNO       20-12345678-9   RI FC A ") + numero +
                 a("1210,00", 14) + a("1000,00", 14) + b14 + a("210,00", 11)},
        {"U", QStringLiteral("05/03/2026 PROVEEDOR UNO       20-12345678-9   RI FC A ") + numero +
                  a("1210,00", 14) + a("1000,00", 14) + b14 + QString(10, QLatin1Char(' ')) +
                  a("210,00", 11)},
        {"M", izquierda(QStringLiteral("05/03/2026 PROVEEDOR UNO       20-12345678-9   RI FC A ") +
                            numero.right(8),
                        68) +
                  a("1210,00", 14) + a("1000,00", 14) + b14 + a("210,00", 11)},
        {"C", izquierda(QStringLiteral("05/03/2026 ") +
                            QStringLiteral("PROVEEDOR UNO").leftJustified(29) +
                            QStringLiteral(" 20-12345678-9   RI FC ") + numero,
                        78) +
                  a("1210,00", 14) + a("1000,00", 14) + b14 + a("210,00", 11)},
        {"R",
         izquierda(QStringLiteral("05/03/2026    ") + numero + QStringLiteral(" 20-12345678-9   ") +
                       QStringLiteral("PROVEEDOR UNO").leftJustified(19),
                   68) +
             a("1000,00", 14) + b14 + a("210,00", 11) + b14 + a("1210,00", 14)},
        {"B", izquierda(QStringLiteral("05/03/26 20-12345678-9   ") +
                            QStringLiteral("PROVEEDOR UNO").leftJustified(20) + QLatin1Char(' ') +
                            numero.right(8),
                        87) +
                  a("1210,00", 14) + b14 + a("1000,00", 14) + a("210,00", 11)},
        {"Z", izquierda(QStringLiteral("05/03/2026     FC    ") + numero.left(4) +
                            QStringLiteral("   ") + numero.mid(5) + QLatin1Char(' '),
                        53) +
                  a("1210,00", 14) + QString(5, QLatin1Char(' ')) + a("1000,00", 14) +
                  QString(4, QLatin1Char(' ')) + a("210,00", 11)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        const QStringList lineas = listo(pedido());
        // The search stops before the year because layout B prints 05/03/26 and the others
        // 05/03/2026. The assertion below must hold before first() is called, which requires a
        // list that is not empty.
        const QStringList detalle = queEmpiezan(lineas, QStringLiteral("05/03/"));
        ASSERT_EQ(detalle.size(), 1) << lineas.join(QLatin1Char('\n')).toStdString();
        // The file keeps no blanks at the end of a line.
        QString esperada = c.linea;
        while (esperada.endsWith(QLatin1Char(' ')))
            esperada.chop(1);
        EXPECT_EQ(detalle.first(), esperada) << lineas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(ListadosSubdiariosDeProveedores, ElSubdiarioLlevaDebitosCreditosYAnuladosConTotales)
{
    factura();
    // Annulled on the day after it was accounted. The subledger still lists it and counts it in
    // its totals, while the VAT books leave such vouchers out.
    comprobante({"0000001", "000100000002", "NC", "000100000124", QDate(2026, 3, 6),
                 QDate(2026, 3, 6), 2420.5, 2000, 0, 420.5, 0, QDate(2026, 3, 7)});
    comprobante({"0000001", "000100000003", "FA", "000100000125", QDate(2026, 3, 9),
                 QDate(2026, 3, 9), 100, 100, 0, 0});
    LS::Pedido p = pedido("P");
    p.totalesFecha = true;
    const QStringList lineas = listo(p);
    const QString todo = lineas.join(QLatin1Char('\n'));
    // A subledger line: 96 columns of text, the debit in 16, three blanks, the credit in 16, which
    // makes 131. Either amount may be empty, and a debit without a credit would leave 19 blanks at
    // the end, which the loop takes off.
    const auto debeHaber = [](const QString &izquierda, const char *debe, const char *haber) {
        QString l = izquierda.leftJustified(96) + QString::fromLatin1(debe).rightJustified(16) +
                    QStringLiteral("   ") + QString::fromLatin1(haber).rightJustified(16);
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        return l;
    };
    // Supplier number and padded name, 30 columns that open each detail line. The totals begin
    // with a blank instead, so the two searches below do not mix them.
    const QString uno =
        QStringLiteral("0000001 ") + QStringLiteral("PROVEEDOR UNO").leftJustified(22);
    // The credit note, annulled, is listed as a debit, before the invoice of its day by its
    // class; thousands marked.
    EXPECT_EQ(
        queEmpiezan(lineas, uno),
        (QStringList{debeHaber(uno + QStringLiteral(" 06/03/2026 06/03/2026 Nota Credito    A "
                                                    "0001-00000124"),
                               "2.420,50", ""),
                     debeHaber(uno + QStringLiteral(" 06/03/2026 05/03/2026 Factura         A "
                                                    "0001-00000123"),
                               "", "1.210,00"),
                     debeHaber(uno + QStringLiteral(" 09/03/2026 09/03/2026 Factura         A "
                                                    "0001-00000125"),
                               "", "100,00")}))
        << todo.toStdString();
    // The totals go by accounting date, so the invoice issued on the 5th counts on the 6th. Debits
    // and credits are added apart and not netted: the general total has 2420.50 on one side and
    // 1210 + 100 = 1310 on the other.
    EXPECT_EQ(
        queEmpiezan(lineas, QStringLiteral(" TOTAL")),
        (QStringList{debeHaber(QStringLiteral(" TOTAL FECHA 06/03/2026"), "2.420,50", "1.210,00"),
                     debeHaber(QStringLiteral(" TOTAL FECHA 09/03/2026"), "", "100,00"),
                     debeHaber(QStringLiteral(" TOTAL GENERAL"), "2.420,50", "1.310,00")}))
        << todo.toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral(
        "Provdor Razon Social            Fec.Cont   Fec.Emi.  Referencia      Comprobante       "
        "            D E B I T O S    C R E D I T O S")));
}

TEST_P(ListadosSubdiariosDeProveedores, CadaLibroTomaSusComprobantes)
{
    // Accounting date, subledger date, annulment; a number beginning 8888 is no voucher of the
    // VAT books.
    comprobante({"0000001", "000100000001", "FA", "000100000001", QDate(2026, 3, 2),
                 QDate(2026, 3, 2), 10, 10, 0, 0, 0, QDate(), QDate(2026, 4, 2)});
    comprobante({"0000001", "000100000002", "FA", "000100000002", QDate(2026, 3, 3),
                 QDate(2026, 3, 3), 20, 20, 0, 0, 0, QDate(2026, 3, 20), QDate(2026, 3, 3)});
    comprobante({"0000001", "000100000003", "FA", "888800000003", QDate(2026, 3, 4),
                 QDate(2026, 3, 4), 30, 30, 0, 0, 0, QDate(), QDate(2026, 3, 4)});
    comprobante({"0000001", "000100000004", "FA", "000100000004", QDate(2026, 2, 4),
                 QDate(2026, 2, 4), 40, 40, 0, 0, 0, QDate(), QDate(2026, 3, 5)});
    const struct
    {
        const char *tipo;
        QStringList numeros;
    } casos[] = {
        {"I", {QStringLiteral("0001-00000001")}},
        {"C", {QStringLiteral("0001-00000004")}},
        {"P",
         {QStringLiteral("0001-00000001"), QStringLiteral("0001-00000002"),
          QStringLiteral("8888-00000003")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        const QStringList lineas = listo(pedido(c.tipo));
        // The numbers are looked for anywhere in the line, since their column differs between the
        // books. They are collected in printed order and with repeats, so the comparison also
        // fails when a voucher comes out twice or out of order.
        QStringList vistos;
        for (const QString &l : lineas)
            for (const char *n :
                 {"0001-00000001", "0001-00000002", "8888-00000003", "0001-00000004"})
                if (l.contains(QLatin1String(n)))
                    vistos << QLatin1String(n);
        EXPECT_EQ(vistos, c.numeros) << lineas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(ListadosSubdiariosDeProveedores, NombreEIdentificacionDeOcasionalesInexistentesYSinCuit)
{
    // For the occasional supplier the name and tax id come from the voucher, not from the
    // 99-99999999-9 and OCASIONAL of the supplier row. The condition CF still comes from that row,
    // as the voucher carries none.
    comprobante({"9900001", "000100000001", "FA", "000100000001", QDate(2026, 3, 2),
                 QDate(2026, 3, 2), 10, 10, 0, 0, 0, QDate(), QDate(), "JUAN DE PASO",
                 "20-11111111-1"});
    comprobante({"0000009", "000100000002", "FA", "000100000002", QDate(2026, 3, 2),
                 QDate(2026, 3, 2), 10, 10, 0, 0});
    comprobante({"0000002", "000100000003", "FA", "000100000003", QDate(2026, 3, 2),
                 QDate(2026, 3, 2), 10, 10, 0, 0});
    const QStringList lineas = listo(pedido());
    // The first 68 columns are the part of the line before the amounts. A number that was not
    // printed gives an empty string, so the comparison fails without an index going out of range.
    const auto izquierda = [&lineas](const char *numero) {
        for (const QString &l : lineas)
            if (l.contains(QLatin1String(numero)))
                return l.left(68);
        return QString();
    };
    EXPECT_EQ(
        izquierda("0001-00000001"),
        QStringLiteral("02/03/2026 JUAN DE PASO        20-11111111-1   CF FC A 0001-00000001"));
    // The name column holds 19 characters, so the text for a missing supplier is cut after Inexis.
    // Tax id and condition print as blanks of their usual width, which keeps the class, letter and
    // number in place.
    EXPECT_EQ(
        izquierda("0001-00000002"),
        QStringLiteral("02/03/2026 ** Proveedor Inexis                    FC A 0001-00000002"));
    // No tax id: the name of the tax condition in its place.
    EXPECT_EQ(
        izquierda("0001-00000003"),
        QStringLiteral("02/03/2026 PROVEEDOR DOS       Monotributista  MO FC A 0001-00000003"));
}

TEST_P(ListadosSubdiariosDeProveedores, LasNotasDeCreditoRestanYLaSegundaLineaLlevaPercepciones)
{
    factura();
    comprobante({"0000001", "000100000002", "NC", "000100000124", QDate(2026, 3, 6),
                 QDate(2026, 3, 6), 121, 100, 0, 21, 15});
    LS::Pedido p = pedido();
    p.totalesFecha = true;
    const QStringList lineas = listo(p);
    const QString todo = lineas.join(QLatin1Char('\n'));
    // QStringList::indexOf with a regular expression asks for a match of the whole line, hence the
    // .* on both sides. It gives -1 when nothing matches, and at() must not be called with that.
    const int nota = int(lineas.indexOf(QRegularExpression(QStringLiteral(".*0001-00000124.*"))));
    ASSERT_GE(nota, 0) << todo.toStdString();
    EXPECT_TRUE(lineas.at(nota).endsWith(QStringLiteral("-121,00       -100,00                   "
                                                        "-21,00")))
        << todo.toStdString();
    // The perceptions go on a line of their own right below the voucher's: 59 blanks, an empty
    // column of 11, a blank and the gross income perception in 11. It takes the credit note's
    // minus as well, so the stored 15 prints as -15,00.
    EXPECT_EQ(lineas.at(nota + 1), QString(59, QLatin1Char(' ')) + QString(11, QLatin1Char(' ')) +
                                       QLatin1Char(' ') +
                                       QStringLiteral("-15,00").rightJustified(11));
    const QStringList fecha =
        queEmpiezan(lineas, QStringLiteral(" TOTAL FECHA DE CONTABILIZACION 06/03/2026"));
    ASSERT_EQ(fecha.size(), 1) << todo.toStdString();
    // Both vouchers have 6 March as accounting date and share one total, with the credit note
    // taken off: 1210 - 121 = 1089, 1000 - 100 = 900 and 210 - 21 = 189.
    EXPECT_TRUE(fecha.first().endsWith(QStringLiteral("1089,00        900,00                   "
                                                      "189,00")))
        << todo.toStdString();
}

TEST_P(ListadosSubdiariosDeProveedores, LosRotulosDeTasasDelParaguaySeLeenEnAmbosLibros)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    // The subledger date is given so that the voucher falls in March for book C too. Its own VAT
    // of 150 differs from the 50 + 25 of its rates, so the expected line shows that the columns by
    // rate are read from CTAPROTASAS.
    comprobante({"0000001", "000100000001", "FA", "000100000001", QDate(2026, 3, 2),
                 QDate(2026, 3, 2), 1150, 1000, 0, 150, 0, QDate(), QDate(2026, 3, 2)});
    // mid(1) drops the opening parenthesis, because the statement has already opened VALUES and
    // written the first three columns. What is left, such as '1',10,500,0,50) in the first pass,
    // supplies the other five values and closes the statement.
    for (const char *tasa : {"('1',10,500,0,50)", "('2',5,500,0,25)"})
        ejecuto(QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,"
                               "ALICUOTA,GRAVADOML,NOGRAVADOML,IVAML) VALUES ('0000001',"
                               "'000100000001','FA',") +
                QLatin1String(tasa).mid(1));
    for (const char *tipo : {"I", "C"}) {
        SCOPED_TRACE(tipo);
        const QStringList lineas = listo(pedido(tipo));
        EXPECT_EQ(queEmpiezan(lineas, QStringLiteral("           R.U.C. del")),
                  QStringList{QStringLiteral(
                      "           R.U.C. del       Documento                         Importes "
                      "Gravados al 10%    Importes Gravados al 5%      Importes")})
            << lineas.join(QLatin1Char('\n')).toStdString();
        const QStringList detalle = queEmpiezan(lineas, QStringLiteral("02/03/2026"));
        ASSERT_EQ(detalle.size(), 1);
        // The number 000100000001 prints as 000-001-0000001 in this layout. After 45 columns come
        // the total, then taxed amount and VAT at 10%, then the same pair at 5%, each amount in 14
        // and with one more blank before each VAT.
        EXPECT_EQ(
            detalle.first(),
            QStringLiteral("02/03/2026 20-12345678-9   FC 000-001-0000001").leftJustified(45) +
                QStringLiteral("1150,00").rightJustified(14) +
                QStringLiteral("500,00").rightJustified(14) + QLatin1Char(' ') +
                QStringLiteral("50,00").rightJustified(14) +
                QStringLiteral("500,00").rightJustified(14) + QLatin1Char(' ') +
                QStringLiteral("25,00").rightJustified(14));
    }
}

TEST_P(ListadosSubdiariosDeProveedores, NivelesConfidencialidadYPeriodoVacio)
{
    factura();
    comprobante({"0000002", "000100000002", "FA", "000100000002", QDate(2026, 3, 7),
                 QDate(2026, 3, 7), 50, 50, 0, 0});
    // Level 3: the page head and the general totals only.
    LS::Pedido p = pedido();
    p.nivel = 3;
    // Date totals are asked for, yet level 3 leaves them out: the single line beginning with TOTAL
    // is the general one, with 1210 + 50 = 1260.
    p.totalesFecha = true;
    QStringList lineas = listo(p);
    EXPECT_TRUE(queEmpiezan(lineas, QStringLiteral("05/03/")).isEmpty());
    EXPECT_EQ(queEmpiezan(lineas, QStringLiteral(" TOTAL")).size(), 1)
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(queEmpiezan(lineas, QStringLiteral(" TOTAL GENERAL"))
                    .value(0)
                    .contains(QStringLiteral("1260,00")));
    // Under KEMA a user of level 0 does not see the supplier of level 5, nor his amounts.
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    PerfilUsuario = QStringLiteral("000000000");
    // A fresh request, so the detail is printed again and the missing 07/03 line is due to the
    // supplier's AUXILIAR1 of 5 and not to the level of detail. The total falls from 1260 to 1210
    // along with it.
    lineas = listo(pedido());
    EXPECT_TRUE(queEmpiezan(lineas, QStringLiteral("07/03/")).isEmpty());
    EXPECT_TRUE(queEmpiezan(lineas, QStringLiteral(" TOTAL GENERAL"))
                    .value(0)
                    .contains(QStringLiteral("1210,00")));
    // A period without vouchers, or no code chosen, leaves no output at all.
    LS::Pedido vacio = pedido();
    vacio.desde = vacio.hasta = QDate(2026, 4, 1);
    LS::Pedido sinCodigos = pedido();
    sinCodigos.codigos.clear();
    for (const LS::Pedido &nada : {vacio, sinCodigos}) {
        // Starts as true so that the false expected below has to come from the listing. The empty
        // list rests on listo removing the earlier file; the runs above left one at the same path.
        bool impreso = true;
        EXPECT_TRUE(listo(nada, impreso).isEmpty());
        EXPECT_FALSE(impreso);
    }
}

TEST_P(ListadosSubdiariosDeProveedores, ElLibroLlevaTitulosTextosYNumerosEnSusCeldas)
{
    factura();
    const LibroDeCalculo::Celdas celdas = libro(pedido());
    // The number of rows stands for not found. The assertions after the loop compare against it,
    // which makes the plain indexing with these positions valid.
    std::size_t titulos = celdas.size(), fila = celdas.size(), total = celdas.size();
    for (std::size_t n = 0; n < celdas.size(); ++n) {
        const QString primera = celdas[n].value(0).toString();
        if (primera == QLatin1String("Fecha"))
            titulos = n;
        else if (primera == QLatin1String("05/03/2026"))
            fila = n;
        else if (primera == QLatin1String("TOTAL GENERAL"))
            total = n;
    }
    ASSERT_LT(titulos, celdas.size());
    ASSERT_LT(fila, celdas.size());
    ASSERT_LT(total, celdas.size());
    EXPECT_EQ(celdas[titulos].value(2).toString(), QStringLiteral("C.U.I.T."));
    EXPECT_EQ(celdas[titulos].value(17).toString(), QStringLiteral("Percepcion Otras"));
    const QList<QVariant> &f = celdas[fila];
    EXPECT_EQ(f.value(1).toString(), QStringLiteral("PROVEEDOR UNO"));
    EXPECT_EQ(f.value(6).toString(), QStringLiteral("0001-00000123"));
    EXPECT_EQ(f.value(7).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(f.value(7).toDouble(), 1210);
    EXPECT_DOUBLE_EQ(f.value(10).toDouble(), 210);
    // The total row uses the same columns as the detail: 7 is the total, 8 the taxed amount, 9 the
    // untaxed one and 10 the VAT.
    EXPECT_DOUBLE_EQ(celdas[total].value(8).toDouble(), 1000);
}

TEST_P(ListadosSubdiariosDeProveedores, CadaPaisLlenaSusCeldasConTextosYNumeros)
{
    factura();
    const struct
    {
        const char *pais;
        const char *titulos; // the first caption
        // Column and expected content, counted from 0. The column of an amount moves with the
        // layout: VAT is in 10 by default, in 11 for U, in 9 for M and C and in 7 for Z, where its
        // caption is I.C.M.S.
        std::pair<int, QString> titulo, texto;
        std::pair<int, double> numero;
    } casos[] = {
        {"", "Fecha", {10, "I.V.A."}, {6, "0001-00000123"}, {10, 210}},
        {"U", "Fecha", {11, "I.V.A."}, {5, "A"}, {11, 210}},
        {"M", "Fecha", {5, "Numero"}, {5, "00000123"}, {9, 210}},
        {"C", "Fecha", {9, "I.V.A."}, {1, "PROVEEDOR UNO"}, {9, 210}},
        {"P", "Fecha", {6, "Importe Total"}, {3, "PROVEEDOR UNO"}, {6, 1210}},
        {"B", "Fecha", {9, "Neto"}, {4, "00000123"}, {9, 1000}},
        {"R", "Fecha", {9, "Importe Total"}, {2, "0001-00000123"}, {5, 1000}},
        {"Z", "Data", {7, "I.C.M.S."}, {2, "0001"}, {7, 210}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        const LibroDeCalculo::Celdas celdas = libro(pedido());
        EXPECT_EQ(filaQueEmpieza(celdas, QLatin1String(c.titulos)).value(c.titulo.first),
                  c.titulo.second);
        // The workbook has the year in four digits for B as well, although its printed line
        // shortens it, so one search serves all the layouts. If the row were not found, the checks
        // below would fail on invalid cells.
        const QList<QVariant> fila = filaQueEmpieza(celdas, QStringLiteral("05/03/2026"));
        EXPECT_EQ(fila.value(c.texto.first).toString(), c.texto.second);
        EXPECT_EQ(fila.value(c.numero.first).typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(fila.value(c.numero.first).toDouble(), c.numero.second);
    }
}

TEST_P(ListadosSubdiariosDeProveedores, ElPdfMuestraLasColumnasHastaLaUltima)
{
    // The automatic PDF has to be set up before the listing runs; the folder it returns is where
    // ListadoEnPdf looks for the result.
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    factura();
    // The total already counts the perception that the UPDATE below adds, 1000 + 210 + 40 = 1250.
    // Voucher has no member for PERCVAML, so that column can be filled only after the insert.
    comprobante({"0000001", "000100000002", "FA", "000100000126", QDate(2026, 3, 6),
                 QDate(2026, 3, 5), 1250, 1000, 0, 210, 0, QDate(), QDate(), "", ""});
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET PERCVAML=40 WHERE NROINTERNO='000100000002'"));
    bool impreso = false;
    const QString texto = ListadoEnPdf(
        carpeta, [this](RegistroListado &r) { return LS::Imprimo(r, pedido()); }, impreso);
    ASSERT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("Hoja Nro:    1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("I.V.A. IVA N/Ins"))) << texto.toStdString();
    // The food-voucher perception is the last column of the second line.
    EXPECT_TRUE(texto.contains(QStringLiteral("Perc.Vale"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("40,00"))) << texto.toStdString();
}

TEST_P(ListadosSubdiariosDeProveedores, CadaInstalacionCambiaSuLibroDeIva)
{
    // 10.54 % of VAT; SOVU keeps its VAT withholding and two untaxed parts in spare amounts.
    comprobante({"0000001", "000100000001", "FA", "000100000123", QDate(2026, 3, 6),
                 QDate(2026, 3, 5), 1105.4, 1000, 0, 105.4});
    // Each amount is different, so the printed line shows which column was read. SOVU prints 7 + 3
    // = 10,00 as untaxed and 33,00 as withholding, where the other installations print a blank and
    // the 5,00 of IVANOIT1ML.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET IVANOIT1ML=5,FILLERX1L=33,DESCARTML=7,"
                           "FILLERX2L=3"));
    const auto a = [](const char *importe, int ancho) {
        return QString::fromLatin1(importe).rightJustified(ancho);
    };
    const QString izquierda =
        QStringLiteral("05/03/2026 PROVEEDOR UNO       20-12345678-9   RI FC A 0001-00000123");
    // The name column is narrower here: with one blank after the number the text takes 63 columns,
    // and the rate in five brings it back to 68. The amounts therefore start where they do without
    // a rate. TOLN shows 10,50 and VEXI 10,54 for the same voucher.
    const QString conTasa =
        QStringLiteral("05/03/2026 PROVEEDOR UNO 20-12345678-9   RI FC A 0001-00000123 ");
    const QString montos = a("1105,40", 14) + a("1000,00", 14) + QString(14, QLatin1Char(' ')) +
                           a("105,40", 11) + a("5,00", 10);
    const struct
    {
        const char *instalacion;
        QStringList lineas;            // printed as they are
        QStringList ausentes;          // no line begins so
        std::pair<int, QString> celda; // a caption of the cells, from 0
        // With the voucher-code summary: a caption of its cells, from 0.
        std::pair<int, QString> resumen{};
    } casos[] = {
        {"TOLN",
         {conTasa + QStringLiteral("10,50") + montos,
          QStringLiteral("  Fecha    Razon Social  Nro. C.U.I.T.   CI TC Numero           Tasa "
                         "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A. IVA N/Ins")},
         {},
         {12, QStringLiteral("Percepcion I.B.")}},
        {"VEXI",
         {conTasa + QStringLiteral("10,54") + montos,
          QStringLiteral("  Fecha    Razon Social  Nro. C.U.I.T.   CI TC Numero          Tasa  "
                         "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A. IVA N/Ins")},
         {},
         {12, QStringLiteral("Percepcion I.B.")}},
        {"SOVU",
         {izquierda + a("1105,40", 14) + a("1000,00", 14) + a("10,00", 14) + a("105,40", 11) +
              a("33,00", 10),
          QStringLiteral("  Fecha    Razon Social        Nro. C.U.I.T.   CI TC Numero          "
                         "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A.  Ret. IVA"),
          QStringLiteral("Tipo Cod  Importe Total   Neto Gravado Exento/No Grav       I.V.A.  Ret. "
                         "I.V.A. Imp.Internos     Perc.IVA    Perc.I.B.  Perc.Aduana")},
         {},
         {11, QStringLiteral("Retencion I.V.A.")},
         {6, QStringLiteral("Ret. I.V.A.")}},
        {"MERK",
         {izquierda + montos,
          QString(71, QLatin1Char(' ')) +
              QStringLiteral("Ret-Per I.B    Percep.IVA  Reten.I.V.A. Rt.Ganancias"),
          QStringLiteral("Tipo Cod  Importe Total   Neto Gravado Exento/No Grav       I.V.A. IVA "
                         "Liberado Reten.I.V.A.     Perc.IVA    Ret-Per IB R.Ganancias")},
         {QString(60, QLatin1Char(' ')) + QStringLiteral("Perc.Otras")},
         {14, QStringLiteral("Retencion I.V.A.")},
         {10, QStringLiteral("R.Ganancias")}},
        {"NOIZ",
         {izquierda + montos},
         {QStringLiteral("Desde-Hasta Proveedor")},
         {12, QStringLiteral("Percepcion I.B.")}},
    };
    LS::Pedido p = pedido();
    // With both bounds given, the page head has a supplier line to print or leave out. NOIZ leaves
    // it out of book I, and the last check of this case finds it in book C.
    p.desdeProveedor = p.hastaProveedor = QStringLiteral("0000001");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.instalacion);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        // A case without a summary caption keeps the default pair, whose text is empty, and so
        // runs without the summary. SOVU and MERK give one and are checked in the summary's row of
        // captions as well.
        p.resumenComprobante = !c.resumen.second.isEmpty();
        const QStringList lineas = listo(p);
        const QString todo = lineas.join(QLatin1Char('\n'));
        // contains compares whole lines, so the expected text must lose its final blanks just as
        // the file's lines did.
        for (const QString &l : c.lineas)
            EXPECT_TRUE(lineas.contains(sinBlancosFinales(l))) << l.toStdString() << "\n"
                                                               << todo.toStdString();
        for (const QString &inicio : c.ausentes)
            EXPECT_TRUE(queEmpiezan(lineas, inicio).isEmpty()) << todo.toStdString();
        const LibroDeCalculo::Celdas celdas = libro(p);
        EXPECT_EQ(filaQueEmpieza(celdas, QStringLiteral("Fecha")).value(c.celda.first).toString(),
                  c.celda.second);
        if (p.resumenComprobante) {
            EXPECT_EQ(
                filaQueEmpieza(celdas, QStringLiteral("Tipo")).value(c.resumen.first).toString(),
                c.resumen.second);
        }
    }
    p.resumenComprobante = false;
    // The supplier line stays in the VAT credit book of NOIZ.
    p.tipo = QStringLiteral("C");
    // comprobante left FECSUB null, and book C selects by that date. Copying the accounting date
    // brings the voucher into March; NMOD still holds NOIZ from the last pass of the loop.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET FECSUB=FECCONTAB"));
    EXPECT_EQ(queEmpiezan(listo(p), QStringLiteral("Desde-Hasta Proveedor")).size(), 1);
}

TEST_P(ListadosSubdiariosDeProveedores, ElResumenPorOperacionSumaCadaTasaYCondicion)
{
    filaTablas(QStringLiteral("SI021PRI"), QStringLiteral("Resp. Inscripto"));
    filaTablas(QStringLiteral("SI25101"), QStringLiteral("COMPRAS BIENES"));
    filaTablas(QStringLiteral("SI25102"), QStringLiteral("SERVICIOS"));
    // Each voucher's amounts are its rates': two rates, another supplier's condition, a credit
    // note taken off, and a voucher of no operation.
    comprobante({"0000001", "000100000001", "FA", "000100000001", QDate(2026, 3, 2),
                 QDate(2026, 3, 2), 1836, 1700, 0, 336});
    comprobante({"0000002", "000100000002", "FA", "000100000002", QDate(2026, 3, 3),
                 QDate(2026, 3, 3), 126, 100, 0, 21});
    comprobante({"0000001", "000100000003", "NC", "000100000003", QDate(2026, 3, 4),
                 QDate(2026, 3, 4), 363, 300, 0, 63});
    comprobante({"0000001", "000100000004", "FA", "000100000004", QDate(2026, 3, 5),
                 QDate(2026, 3, 5), 50, 0, 50, 0});
    // The fourth voucher keeps no operation, so the summary places it under OTRAS OPERACIONES,
    // after the named ones.
    ejecuto(
        QStringLiteral("UPDATE CTAPROCOMP SET OPERACION='01' WHERE NROINTERNO<>'000100000004'"));
    // Brings the voucher into line with its rate row, which has 5 in IVANOIML. The book's total
    // reads the first and the summary the second, so the comparison at the end needs both.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET IVANOIT1ML=5 WHERE NROINTERNO='000100000002'"));
    for (const char *tasa : {"'0000001','000100000001','FA','1',21,1500,0,315,0",
                             "'0000001','000100000001','FA','2',10.5,200,0,21,0",
                             "'0000002','000100000002','FA','1',21,100,0,21,5",
                             "'0000001','000100000003','NC','1',21,300,0,63,0",
                             "'0000001','000100000004','FA','3',0,0,50,0,0"})
        ejecuto(QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,"
                               "ALICUOTA,GRAVADOML,NOGRAVADOML,IVAML,IVANOIML) VALUES (") +
                QLatin1String(tasa) + QLatin1Char(')'));
    LS::Pedido p = pedido();
    p.resumenOperacion = true;
    const QStringList lineas = listo(p, Qt::KeepEmptyParts);
    const QString todo = lineas.join(QLatin1Char('\n'));
    const QString encabezado = QStringLiteral(
        "Operacion Tasa Condicion Impuestos    Neto Gravado  Exento/No Grav.            I.V.A. "
        "IVA No Inscripto");
    // The summary comes after the book in the same listing, so the comparison starts at its
    // caption and runs to the end of the file. This form of indexOf looks for the complete line.
    const int desde = int(lineas.indexOf(encabezado));
    ASSERT_GE(desde, 0) << todo.toStdString();
    // Amounts in 16 with thousands marks, blank when zero; the rate even when zero.
    const auto fila = [](const char *tasa, const char *condicion, const char *gravado,
                         const char *exento, const char *iva, const char *noInscripto) {
        QString l = QString(8, QLatin1Char(' ')) + QString::fromLatin1(tasa).rightJustified(6) +
                    QLatin1Char(' ') + QString::fromUtf8(condicion).leftJustified(18);
        for (const char *m : {gravado, exento, iva, noInscripto})
            l += QLatin1Char(' ') + QString::fromLatin1(m).rightJustified(16);
        return sinBlancosFinales(l);
    };
    const QString raya(131, QLatin1Char('-'));
    // Rows are added by operation, rate and condition. For 21% and RI the credit note comes off
    // the invoice: 1500 - 300 = 1200 taxed and 315 - 63 = 252 of VAT. A blank line parts the
    // rates, but not the conditions within one rate. SERVICIOS has no vouchers and does not
    // appear.
    EXPECT_EQ(lineas.mid(desde),
              (QStringList{encabezado, raya, QStringLiteral("01 - COMPRAS BIENES"), QString(),
                           fila("21,00", "RI Resp. Inscripto", "1.200,00", "", "252,00", ""),
                           fila("21,00", "MO Monotributista", "100,00", "", "21,00", "5,00"),
                           QString(),
                           fila("10,50", "RI Resp. Inscripto", "200,00", "", "21,00", ""),
                           QString(), QStringLiteral("   - OTRAS OPERACIONES"), QString(),
                           fila("0,00", "RI Resp. Inscripto", "", "50,00", "", ""), QString(),
                           raya, QString()}))
        << todo.toStdString();

    // The summary's cells add up to the book's general totals.
    const LibroDeCalculo::Celdas celdas = libro(p);
    const QList<QVariant> general = filaQueEmpieza(celdas, QStringLiteral("TOTAL GENERAL"));
    ASSERT_FALSE(general.isEmpty());
    EXPECT_EQ(filaQueEmpieza(celdas, QStringLiteral("Operacion")).value(6).toString(),
              QStringLiteral("I.V.A. No Inscripto/Liberado"));
    double sumas[4] = {};
    int filas = 0;
    // The summary's rows are those with a rate, a number, in their second cell.
    for (const QList<QVariant> &f : celdas) {
        // Rows of the book have the supplier's name as text in this cell, and captions are text
        // too, so they are passed over.
        if (f.value(1).typeId() != QMetaType::Double)
            continue;
        ++filas;
        for (int k = 0; k < 4; ++k)
            sumas[k] += f.value(3 + k).toDouble();
    }
    EXPECT_EQ(filas, 4);
    // Taxed, untaxed, VAT and VAT of non-registered of the book's total.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(sumas[k], general.value(8 + k).toDouble(), 0.001) << k;
}

TEST_P(ListadosSubdiariosDeProveedores, ElResumenPorComprobanteDaUnaPaginaPorClaseYCodigo)
{
    factura();
    comprobante({"0000002", "000100000002", "FA", "000100000124", QDate(2026, 3, 6),
                 QDate(2026, 3, 6), 100, 100, 0, 0});
    comprobante({"0000001", "000100000003", "NC", "000100000125", QDate(2026, 3, 7),
                 QDate(2026, 3, 7), 121, 100, 0, 21, 4});
    LS::Pedido p = pedido();
    p.resumenComprobante = true;
    // Level 3 leaves the voucher lines out, so the book takes one page and the summary opens the
    // second.
    p.nivel = 3;
    const QStringList lineas = listo(p, Qt::KeepEmptyParts);
    const QString todo = lineas.join(QLatin1Char('\n'));
    const int titulo =
        int(lineas.indexOf(QRegularExpression(QStringLiteral("^ +Totales Por Comprobantes$"))));
    // The checks below read the line before the title and lines after it, so the position has to
    // be a real one before at() is used.
    ASSERT_GE(titulo, 2) << todo.toStdString();
    // A page of its own.
    EXPECT_TRUE(lineas.at(titulo - 1).endsWith(QStringLiteral("Hoja Nro:    2")))
        << todo.toStdString();
    EXPECT_TRUE(lineas.at(titulo + 2)
                    .startsWith(QStringLiteral("Desde-Hasta Fecha        : "
                                               "01/03/2026 - 31/03/2026")));
    // Nine amounts, the first three in 15 and the others the last 13 of 15; a credit note's as
    // stored, not taken off.
    const auto montos = [](const QString &rotulo, std::initializer_list<const char *> m) {
        QString l = rotulo;
        int k = 0;
        for (const char *v : m)
            l += QString::fromLatin1(v).rightJustified(k++ < 3 ? 15 : 13);
        return sinBlancosFinales(l);
    };
    // The two invoices add up to 1210 + 100 = 1310 under code FA, and class FC repeats the sum
    // because it has that one code. The perception of 4,00 is the eighth amount of the credit
    // note.
    EXPECT_EQ(lineas.mid(titulo + 5),
              (QStringList{QStringLiteral("Tipo Cod  Importe Total   Neto Gravado Exento/No Grav "
                                          "      I.V.A. IVA Liberado Imp.Internos     Perc.IVA    "
                                          "Perc.I.B.  Perc.Aduana"),
                           QString(131, QLatin1Char('-')),
                           montos(QStringLiteral(" FC  FA "), {"1310,00", "1100,00", "", "210,00"}),
                           QString(),
                           montos(QStringLiteral("  FC ==>"), {"1310,00", "1100,00", "", "210,00"}),
                           QString(),
                           montos(QStringLiteral(" NC  NC "),
                                  {"121,00", "100,00", "", "21,00", "", "", "", "4,00"}),
                           QString(),
                           montos(QStringLiteral("  NC ==>"),
                                  {"121,00", "100,00", "", "21,00", "", "", "", "4,00"}),
                           QString(), QString()}))
        << todo.toStdString();
    // The class totals are their codes' sums in the cells too.
    const LibroDeCalculo::Celdas celdas = libro(p);
    EXPECT_EQ(filaQueEmpieza(celdas, QStringLiteral("Tipo")).value(10).toString(),
              QStringLiteral("Perc.Aduana"));
    double codigos = 0, clases = 0;
    for (const QList<QVariant> &f : celdas) {
        if (f.value(0).toString() != QLatin1String("FC"))
            continue;
        (f.value(1).toString() == QLatin1String("==>") ? clases : codigos) += f.value(2).toDouble();
    }
    EXPECT_DOUBLE_EQ(codigos, 1310);
    EXPECT_DOUBLE_EQ(clases, 1310);
}

TEST_P(ListadosSubdiariosDeProveedores, UnaNuevaHojaDelResumenLlevaElEncabezadoDelResumen)
{
    // Twenty rates for two conditions: more summary lines than a page holds.
    for (int i = 1; i <= 40; ++i) {
        // Odd vouchers go to supplier 0000001 (RI) and even ones to 0000002 (MO), so vouchers 1
        // and 2 share a rate but differ in condition, and every voucher ends in a summary line of
        // its own.
        const QString proveedor = i % 2 ? QStringLiteral("0000001") : QStringLiteral("0000002");
        // Four fixed digits and the counter padded to eight, so 7 gives 000100000007, the twelve
        // digits that the other vouchers have. It serves as internal and real number alike.
        const QString interno = QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char('0'));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "FECCONTAB,FECEMISION,MONEDAORIG,TOTALML,GRAVT1ML,SIGNO,SIGNOSALDO) "
                           "VALUES (?,?,'FA',?,'A',?,?,'L',100,100,1,1)"),
            QVariantList{proveedor, interno, interno, QDate(2026, 3, 2), QDate(2026, 3, 2)}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML) VALUES (?,?,'FA','1',?,100)"),
            QVariantList{proveedor, interno, (i + 1) / 2}));
    }
    LS::Pedido p = pedido();
    p.nivel = 3;
    p.resumenOperacion = true;
    const QStringList lineas = listo(p);
    const QString todo = lineas.join(QLatin1Char('\n'));
    const QString encabezado = QStringLiteral(
        "Operacion Tasa Condicion Impuestos    Neto Gravado  Exento/No Grav.            I.V.A. "
        "IVA No Inscripto");
    // The match has to cover the whole line, hence the leading .* before the page number.
    const int ultimaHoja =
        int(lineas.lastIndexOf(QRegularExpression(QStringLiteral(".*Hoja Nro:    2$"))));
    ASSERT_GT(ultimaHoja, 0) << todo.toStdString();
    // The second page heads its columns as the summary does, between the rules.
    EXPECT_EQ(
        lineas.mid(ultimaHoja + 3, 3),
        (QStringList{QString(131, QLatin1Char('-')), encabezado, QString(131, QLatin1Char('-'))}))
        << todo.toStdString();
    // One caption on each of two pages: the summary neither repeats it in the middle of a page nor
    // runs on to a third.
    EXPECT_EQ(lineas.count(encabezado), 2);
    // The rate takes six columns, so after the eight blanks come three of digits or blanks and
    // then ,00, as in "  1,00". A count of 40 shows that the page break neither loses nor repeats
    // a line.
    EXPECT_EQ(
        lineas.filter(QRegularExpression(QStringLiteral("^ {8}[ 0-9]{3},00 (RI|MO) "))).size(), 40);
}

TEST_P(ListadosSubdiariosDeProveedores, LosResumenesSeLeenEnElPdfHastaSuUltimaColumna)
{
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    factura();
    // The one voucher of this case, so no condition is needed. The customs perception is the ninth
    // and last amount of the voucher-code summary, which makes it the one to go missing if the PDF
    // page were too narrow.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET PERCADUML=40"));
    // factura writes no rate row, and the operation summary takes its amounts by rate, so the
    // invoice's 1000 and 210 at 21% are entered here.
    ejecuto(QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML,IVAML) VALUES ('0000001','000100000001','FA','1',21,1000,"
                           "210)"));
    LS::Pedido p = pedido();
    p.resumenOperacion = p.resumenComprobante = true;
    bool impreso = false;
    const QString texto = ListadoEnPdf(
        carpeta, [&p](RegistroListado &r) { return LS::Imprimo(r, p); }, impreso);
    ASSERT_TRUE(impreso);
    // The first line of the PDF text that holds the part, trimmed at both ends, so that endsWith
    // looks at the last column printed. An empty string comes back when no line has it, and the
    // expectation fails.
    const auto linea = [&texto](const QString &parte) {
        for (const QString &l : texto.split(QLatin1Char('\n')))
            if (l.contains(parte))
                return l.trimmed();
        return QString();
    };
    EXPECT_TRUE(
        linea(QStringLiteral("Operacion Tasa")).endsWith(QStringLiteral("IVA No Inscripto")))
        << texto.toStdString();
    EXPECT_TRUE(linea(QStringLiteral("21,00 RI")).contains(QStringLiteral("1.000,00")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Totales Por Comprobantes"))) << texto.toStdString();
    EXPECT_TRUE(linea(QStringLiteral("Tipo Cod")).endsWith(QStringLiteral("Perc.Aduana")))
        << texto.toStdString();
    // The customs perception is the code line's last column.
    EXPECT_TRUE(linea(QStringLiteral("FC ==>")).endsWith(QStringLiteral("40,00")))
        << texto.toStdString();
}

// TEST_P cases run only through an instantiation, which this line provides by database engine. It
// has to name the fixture that the cases above use.
TMOX_MOTORES_DE_PRUEBA(ListadosSubdiariosDeProveedores);

} // namespace
