// The suppliers' withholding flags updated from the tax authority's lists, on SQLite and on
// PostgreSQL: each list's matching and the columns it writes, the novelties listing line by
// line, the refusals with nothing left behind, and a cancel or a failed write taking the whole
// run back; the chosen file is never changed.

#include "ActualizacionPadrones.h"
#include "BorradasSinConfirmar.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "EstacionDePrueba.h"
#include "LibroDeCalculo.h"
#include "MarcasDePrueba.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"
#include "Transaccion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace AP = ActualizacionPadrones;

// Runs AP::Proceso whole, from a list written in a temporary folder to the rows of PROVEEDO, and
// looks at what it leaves: supplier columns, novelties listing, dialogs and audit lines. proveedor
// and archivo prepare the input, corro opens the listing and runs, and proveedores, detalle and
// auditados read the outcome. A good run ends with "Proceso Terminado"; a refusal, a cancel or a
// failed write ends with "Proceso Interrumpido", the suppliers as before and no listing left. A
// second, smaller class reads the novelties back from a PDF.
class ActualizacionDePadrones : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nombre = DatosGenerales.NombreEmpresa;
        // The name is the first line of the listing, which one test compares, so it is fixed here
        // and put back in TearDown.
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
    }
    void TearDown() override
    {
        DatosGenerales.NombreEmpresa = m_nombre;
        EmpresaAuditada::TearDown();
    }
    // The exclusion and its expiry go into both the income-tax and the VAT columns, so a test can
    // see that a list writes its own pair and leaves the other alone: 10 with 2023-01-31 reads
    // back as 10/2023-01-31/10/2023-01-31. Without a valid date both expiries are stored as NULL.
    void proveedor(const char *numero, const char *cuit, const char *retiva = "1",
                   double exclusion = 0, const QDate &vence = {}, const char *impuesto = "01")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,RETIVA,IMPUESTO,"
                           "EXCLUSIONGAN,FECVTOEXG,EXCLUSIONIVA,FECVTOEXI) VALUES "
                           "(?,?,?,?,?,?,?,?,?)"),
            QVariantList{QString::fromLatin1(numero),
                         QString(QStringLiteral("PROVEEDOR ") + QLatin1String(numero)),
                         QString::fromLatin1(cuit), QString::fromLatin1(retiva),
                         QString::fromLatin1(impuesto), exclusion,
                         vence.isValid() ? QVariant(vence) : QVariant(), exclusion,
                         vence.isValid() ? QVariant(vence) : QVariant()}));
    }
    // Truncate lets a test write the same name twice. The QFile closes as it goes out of scope, so
    // the content is on disk by the time the caller uses the path.
    QString archivo(const QByteArray &contenido, const char *nombre = "lista.txt")
    {
        const QString ruta = m_dir.filePath(QLatin1String(nombre));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return ruta;
    }
    // One fixed path, so a test can ask after a run whether a listing was left behind.
    QString rutaListado() const { return m_dir.filePath(QStringLiteral("novedades.txt")); }
    // The run into a text file; its lines in `listado` (none when the listing was discarded).
    bool corro(AP::Lista lista, const QString &ruta, QStringList *listado = nullptr,
               const AP::Avance &avance = {}, bool vencimiento = false)
    {
        // A listing of an earlier run would pass for this one's, so it goes first; a discarded
        // listing then reads as no lines.
        QFile::remove(rutaListado());
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = rutaListado();
        // A fixed date, so the listing does not depend on the day the test runs.
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        EXPECT_FALSE(r.Cancelado);
        const bool bien = AP::Proceso({lista, ruta, vencimiento}, r, avance);
        if (listado != nullptr) {
            // Cleared before the file is tried, so lines of the caller's previous run do not
            // survive when there is no file.
            listado->clear();
            QFile f(rutaListado());
            if (f.open(QIODevice::ReadOnly))
                *listado = QString::fromLatin1(f.readAll())
                               .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        }
        return bien;
    }
    // "number/RETIVA/FECVTOIVA/EXCLUSIONGAN/FECVTOEXG/EXCLUSIONIVA/FECVTOEXI" of each supplier.
    QStringList proveedores()
    {
        // A NULL date becomes an invalid QDate, whose text is empty, so it shows as nothing
        // between the slashes: "0000001/1//50/2024-02-29/0/" has no FECVTOIVA and no FECVTOEXI.
        // ORDER BY makes the position in the result predictable.
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT NUMERO,RETIVA,FECVTOIVA,EXCLUSIONGAN,"
                                                 "FECVTOEXG,EXCLUSIONIVA,FECVTOEXI FROM PROVEEDO "
                                                 "ORDER BY NUMERO"));
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext())
            filas << QStringList{rst.Fields(0).toString().trimmed(),
                                 rst.Fields(1).toString().trimmed(),
                                 rst.Fields(2).toDate().toString(Qt::ISODate),
                                 QString::number(rst.Fields(3).toDouble()),
                                 rst.Fields(4).toDate().toString(Qt::ISODate),
                                 QString::number(rst.Fields(5).toDouble()),
                                 rst.Fields(6).toDate().toString(Qt::ISODate)}
                         .join(QLatin1Char('/'));
        return filas;
    }
    // The listing's detail lines: those after the heading's second rule, before the total.
    static QStringList detalle(const QStringList &listado)
    {
        QStringList lineas;
        // The counter grows at each rule, so the column titles between the first and the second
        // are left out. It suits a listing of one page: a heading repeated further down would be
        // taken for detail.
        int rayas = 0;
        for (const QString &l : listado) {
            if (l.startsWith(QStringLiteral("---")))
                ++rayas;
            else if (rayas >= 2 && !l.startsWith(QStringLiteral("** ")))
                lineas << l;
        }
        return lineas;
    }
    int auditados()
    {
        return CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA"));
    }

    // Removed with its content when the fixture goes, so each test starts with an empty folder.
    QTemporaryDir m_dir;
    QString m_nombre;
    MarcasDePrueba m_marcas{QLatin1Char(',')};
};

TEST_P(ActualizacionDePadrones, RegimenesMapeanCadaCodigoYNoTocanAgentesNiCodigosAjenos)
{
    // final is the RETIVA expected after the run: codes 0 and 3 give N, 2, 4 and 5 give 2, 1 gives
    // 1, and 7 changes nothing. A supplier already at A keeps it whatever its code. listado is
    // true just where final differs from retiva, which makes the five changes the total line must
    // show.
    const struct
    {
        const char *numero, *cuit, *retiva, *codigo, *final;
        bool listado;
    } casos[] = {{"0000010", "20000000010", "1", "0", "N", true},
                 {"0000011", "20000000011", "1", "1", "1", false},
                 {"0000012", "20000000012", "1", "2", "2", true},
                 {"0000013", "20000000013", "1", "3", "N", true},
                 {"0000014", "20000000014", "1", "4", "2", true},
                 {"0000015", "20000000015", "N", "5", "2", true},
                 {"0000017", "20000000017", "1", "7", "1", false},
                 {"0000018", "20000000018", "A", "0", "A", false}};
    QByteArray lista;
    for (const auto &c : casos) {
        proveedor(c.numero, c.cuit, c.retiva);
        // The fourth field is the period and the sixth the code; the quotes must be taken off
        // before either is read.
        lista += QByteArray("\"RG18\",\"") + c.cuit + "\",\"X\",\"02/2024\",\"ZZ\",\"" + c.codigo +
                 "\"\n";
    }
    const QString ruta = archivo(lista);
    QStringList listado;
    ASSERT_TRUE(corro(AP::Lista::Regimenes, ruta, &listado));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    const QStringList filas = proveedores();
    QStringList listados;
    // The table above is in order of number, as proveedores() is, so n serves for both. The two
    // slashes after RETIVA show that its expiry stays empty when it was not asked for.
    for (std::size_t n = 0; n < std::size(casos); ++n) {
        const auto &c = casos[n];
        EXPECT_TRUE(filas[qsizetype(n)].startsWith(QLatin1String(c.numero) + QLatin1Char('/') +
                                                   QLatin1String(c.final) + QStringLiteral("//")))
            << filas[qsizetype(n)].toStdString();
        if (c.listado)
            listados << QLatin1String(c.numero);
    }
    const QStringList lineas = detalle(listado);
    QStringList vistos;
    // The first seven characters of a detail line are the supplier's number.
    for (const QString &l : lineas)
        vistos << l.left(7);
    EXPECT_EQ(vistos, listados);
    // The column Nuevo prints the code as the list brings it, 0, and not the N that is written for
    // it.
    EXPECT_EQ(lineas.first(),
              QStringLiteral("0000010   PROVEEDOR 0000010                        20000000010       "
                             "1         0   Cambio Regimen - Codigo segun AFIP 0"));
    EXPECT_EQ(listado.last(), QStringLiteral("** Registros Modificados= 5"));
    EXPECT_EQ(listado.first(), QStringLiteral("EMPRESA DE PRUEBA"));
    EXPECT_TRUE(listado.contains(
        QStringLiteral("Proveedor Razon Social                             CUIT           "
                       "Anterior   Nuevo Observaciones")));
    // One audit line for the whole run, not one for each supplier.
    EXPECT_EQ(auditados(), 1);

    // With the expiry asked for, every supplier a code maps takes the period's last day, an
    // unchanged regime included; code 7 and the agent stay as they were.
    ASSERT_TRUE(corro(AP::Lista::Regimenes, ruta, &listado, {}, true));
    const QStringList conFecha = proveedores();
    for (std::size_t n = 0; n < std::size(casos); ++n) {
        // The third field is FECVTOIVA. Period 02/2024 must give 2024-02-29, the last day of a
        // leap February, which a fixed 28 would miss.
        const bool mapea = QLatin1String(casos[n].codigo) != QLatin1String("7") &&
                           QLatin1String(casos[n].retiva) != QLatin1String("A");
        EXPECT_EQ(conFecha[qsizetype(n)].section(QLatin1Char('/'), 2, 2),
                  mapea ? QStringLiteral("2024-02-29") : QString())
            << casos[n].numero;
    }
    // The first run already set the regimes, so the second has just the date to report.
    EXPECT_TRUE(detalle(listado).first().endsWith(QStringLiteral("0    Actualizacion Fecha")))
        << detalle(listado).first().toStdString();
}

TEST_P(ActualizacionDePadrones, RegimenTresAvisaDelCodigoDeImpuestosErroneo)
{
    // Both suppliers take tax code 05 in place of the helper's default 01, since the warning is
    // about that code.
    filaTablas(QStringLiteral("SI021P05"), QStringLiteral("EXENTO         01"));
    proveedor("0000001", "20123456789", "1", 0, {}, "05");
    proveedor("0000002", "20-23456789-4", "N", 0, {}, "05");
    QStringList listado;
    // The first CUIT is stored as the list writes it and the second with dashes, so both ways of
    // finding a supplier are used.
    ASSERT_TRUE(corro(AP::Lista::Regimenes,
                      archivo("RG18,20123456789,X,03/2024,ZZ,3\nRG18,20234567894,X,03/2024,ZZ,3\n"),
                      &listado));
    const QStringList lineas = detalle(listado);
    ASSERT_EQ(lineas.size(), 2) << listado.join(QLatin1Char('\n')).toStdString();
    // The listing's 131 columns hold the warning and the start of the change.
    EXPECT_EQ(lineas[0], QStringLiteral("0000001   PROVEEDOR 0000001                        "
                                        "20123456789       1         3   Codigo de impuestos "
                                        "erroneo Cambio Regimen - Cod"));
    // The dashed CUIT found by the second lookup; unchanged, the warning alone.
    EXPECT_EQ(lineas[1].trimmed(),
              QStringLiteral("0000002   PROVEEDOR 0000002                        "
                             "20-23456789-4     N         3   Codigo de "
                             "impuestos erroneo"))
        << lineas[1].toStdString();
    // One, although two lines are printed: the second supplier was already at N, so it is warned
    // about but not counted as modified.
    EXPECT_EQ(listado.last(), QStringLiteral("** Registros Modificados= 1"));
}

TEST_P(ActualizacionDePadrones, GananciasComparaDigitosYBorraLoQueNoEstaEnLaLista)
{
    // Supplier 1 gains an exclusion; 2, stored with dashes, goes from 10 to 100; 3 has no CUIT,
    // cannot be in the list and loses its 30; 4 already holds exactly what the list brings.
    proveedor("0000001", "20123456789");
    proveedor("0000002", "20-23456789-4", "1", 10, QDate(2023, 1, 31));
    proveedor("0000003", "", "1", 30, QDate(2023, 5, 31));
    proveedor("0000004", "30712345671", "1", 25, QDate(2030, 12, 31));
    QByteArray lista;
    const char *filas[][3] = {{"20-12345678-9", "50,00", "29/02/2024"},
                              {"20234567894", "100,00", "31/03/2024"},
                              {"30-71234567-1", "25,00", "31/12/2030"}};
    // Ten lines, because a shorter list is refused. The last seven carry CUITs of no supplier, so
    // they only make up the number.
    for (int n = 0; n < 10; ++n) {
        const bool propia = n < 3;
        // The CUIT is field 2, the percentage field 4 and the expiry field 10. The first three
        // CUITs are written with dashes or without, the opposite of how the supplier holds them,
        // so matching has to compare digits alone.
        lista += QByteArray("RS;") +
                 (propia ? QByteArray(filas[n][0]) : QByteArray::number(27000000000LL + n)) +
                 ";NOMBRE;" + (propia ? filas[n][1] : "10,00") + ";R;830;X;Y;01/01/2024;" +
                 (propia ? filas[n][2] : "31/12/2030") + "\n";
    }
    const QString ruta = archivo(lista);
    QStringList listado;
    ASSERT_TRUE(corro(AP::Lista::ExcGanancias, ruta, &listado));
    // Only the income-tax pair moves. The VAT pair, seeded with the same values, still shows 10
    // for supplier 2 and 30 for supplier 3.
    EXPECT_EQ(proveedores(),
              (QStringList{QStringLiteral("0000001/1//50/2024-02-29/0/"),
                           QStringLiteral("0000002/1//100/2024-03-31/10/2023-01-31"),
                           QStringLiteral("0000003/1//0//30/2023-05-31"),
                           QStringLiteral("0000004/1//25/2030-12-31/25/2030-12-31")}));
    const QStringList lineas = detalle(listado);
    // Three lines for four suppliers: the fourth had nothing to change.
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_EQ(lineas[0], QStringLiteral("0000001   PROVEEDOR 0000001                   "
                                        "20123456789                              50,00  "
                                        "29/02/2024  Cambio de datos"));
    // A removed exclusion prints its old percentage and date and leaves the new columns blank, the
    // reverse of the first line.
    EXPECT_EQ(lineas[2], QStringLiteral("0000003   PROVEEDOR 0000003                            "
                                        "        30,00   31/05/2023                         "
                                        "No Existente en el Padron"));
    // The list was read as it came: no line end rewritten, no copy left beside it.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), lista);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral(".bac")),
              QStringList());
}

TEST_P(ActualizacionDePadrones, ElLibroDeNovedadesLlevaTextosYNumeros)
{
    proveedor("0000001", "20123456789", "1", 10, QDate(2023, 1, 31));
    QByteArray lista;
    // Ten lines again to reach the minimum; only the first one's CUIT belongs to the supplier.
    for (int n = 0; n < 10; ++n)
        lista += QByteArray("RS;") +
                 (n == 0 ? QByteArray("20123456789") : QByteArray::number(27000000000LL + n)) +
                 ";NOMBRE;50,00;R;830;X;Y;01/01/2024;29/02/2024\n";
    const QString ruta = archivo(lista);
    const qint32 excel = VersionExcel;
    VersionExcel = 5;
    const QString libroRuta = m_dir.filePath(QStringLiteral("novedades.xlsx"));
    // Queued before AbroListado so that the path is ready when the save dialog asks for it.
    dialogos.respondoArchivo(libroRuta);
    // Built by hand, because corro always sends the listing to a text file.
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    const bool bien = AP::Proceso({AP::Lista::ExcGanancias, ruta, false}, r);
    // The global goes back right after the run and before the ASSERT, which could leave the test
    // with it changed.
    VersionExcel = excel;
    ASSERT_TRUE(bien);
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(libroRuta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    // The titles, the supplier's row and the total, each cell of its own kind.
    std::size_t titulos = celdas.size(), fila = celdas.size();
    for (std::size_t n = 0; n < celdas.size(); ++n) {
        if (celdas[n].value(0).toString() == QLatin1String("Proveedor"))
            titulos = n;
        if (celdas[n].value(0).toString() == QLatin1String("0000001"))
            fila = n;
    }
    ASSERT_LT(titulos, celdas.size());
    ASSERT_LT(fila, celdas.size());
    EXPECT_EQ(celdas[titulos].value(3).toString(), QStringLiteral("% Exclusion Anterior"));
    EXPECT_EQ(celdas[titulos].value(7).toString(), QStringLiteral("Observaciones"));
    const QList<QVariant> &f = celdas[fila];
    EXPECT_EQ(f.value(2).typeId(), QMetaType::QString);
    EXPECT_EQ(f.value(2).toString(), QStringLiteral("20123456789"));
    EXPECT_EQ(f.value(3).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(f.value(3).toDouble(), 10);
    // Columns 3 and 5 hold the percentage before and after the run, 10 and 50.
    EXPECT_DOUBLE_EQ(f.value(5).toDouble(), 50);
    EXPECT_EQ(f.value(6).toString(), QStringLiteral("29/02/2024"));
    EXPECT_EQ(f.value(7).toString(), QStringLiteral("Cambio de datos"));
    EXPECT_EQ(celdas.back().value(1).toString(), QStringLiteral("** Registros Modificados= 1"));
}

// Builds one fixed-width record of the VAT exclusion list: blank, CUIT, blank, name in 60, two
// dates, and the percentage set right in 12. That makes 109 characters, padded to 129 and closed
// with CR LF, 131 bytes in all. The CUIT must have eleven characters, or everything after it
// shifts.
QByteArray registroIvaPrueba(const char *cuit, const QDate &fecha, const char *porcentaje)
{
    QByteArray r = " " + QByteArray(cuit) + " " + QByteArray("CONTRIBUYENTE").leftJustified(60) +
                   " 01/01/2024 " + fecha.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + " " +
                   QByteArray(porcentaje).rightJustified(12) + " ";
    return r.leftJustified(129, ' ') + "\r\n";
}

TEST_P(ActualizacionDePadrones, ExclusionIvaTomaLaUltimaDeUnCuitYSoloVencimientosVigentes)
{
    // Expiries are counted from today, because the run takes only those still in force; fixed
    // dates would lapse with time.
    const QDate hoy = QDate::currentDate();
    proveedor("0000001", "20123456789");
    proveedor("0000002", "20-23456789-4");
    proveedor("0000003", "");
    proveedor("0000004", "30712345671", "1", 40, hoy.addYears(1));
    proveedor("0000005", "27000000005", "1", 15, QDate(2020, 1, 31));
    QByteArray lista;
    // A CUIT of zeros must not match supplier 0000003, whose CUIT is empty and who ends with 0 and
    // no date. The records go in order of CUIT, since a list out of order is refused.
    lista += registroIvaPrueba("00000000000", hoy.addYears(1), "99,00");
    lista += registroIvaPrueba("20123456789", hoy.addYears(1), "10,00");
    lista += registroIvaPrueba("20123456789", hoy.addYears(2), "20,00");
    // The last record of a repeated CUIT wins even with the nearest expiry: 30,00 until today, not
    // 20,00 for two years. An expiry of today still counts as in force.
    lista += registroIvaPrueba("20123456789", hoy, "30,00");
    lista += registroIvaPrueba("20234567894", hoy.addYears(1), "100,00");
    // Expired yesterday, so it is passed over and supplier 0000005 keeps its old 15 until
    // 2020-01-31.
    lista += registroIvaPrueba("27000000005", hoy.addDays(-1), "50,00");
    lista += registroIvaPrueba("30712345671", hoy.addYears(1), "40,00");
    QStringList listado;
    ASSERT_TRUE(corro(AP::Lista::ExcRetIVA, archivo(lista), &listado));
    const QString vigente = hoy.addYears(1).toString(Qt::ISODate);
    // The income-tax pair comes before the VAT pair and must not move: suppliers 4 and 5 show the
    // same values in both, as they were seeded.
    EXPECT_EQ(
        proveedores(),
        (QStringList{QStringLiteral("0000001/1//0//30/") + hoy.toString(Qt::ISODate),
                     QStringLiteral("0000002/1//0//100/") + vigente,
                     QStringLiteral("0000003/1//0//0/"),
                     QStringLiteral("0000004/1//40/") + vigente + QStringLiteral("/40/") + vigente,
                     QStringLiteral("0000005/1//15/2020-01-31/15/2020-01-31")}));
    const QStringList lineas = detalle(listado);
    // Only suppliers 1 and 2 are listed: 4 already had 40 with the same date, and the record for 5
    // was out of force.
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[1], QStringLiteral("0000002   PROVEEDOR 0000002                        "
                                        "20-23456789-4                                "
                                        "100,00  ") +
                             hoy.addYears(1).toString(QStringLiteral("dd/MM/yyyy")));

    // A list of no records changes nothing and lists nothing.
    ASSERT_TRUE(corro(AP::Lista::ExcRetIVA, archivo({}, "vacia.txt"), &listado));
    EXPECT_TRUE(listado.isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
}

TEST_P(ActualizacionDePadrones, AgentesSeMarcanPorSuCuitConGuionesOComoVienen)
{
    // One supplier to be marked from N, one from 1 with its CUIT in dashes, and one already at A,
    // which gives neither a line nor a count. The list's fourth CUIT belongs to no supplier and is
    // passed over.
    proveedor("0000001", "20123456789", "N");
    proveedor("0000002", "20-23456789-4", "1");
    proveedor("0000004", "30712345671", "A");
    QStringList listado;
    ASSERT_TRUE(corro(AP::Lista::AgenteRetIVA,
                      archivo("CUIT;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\r\n"
                              "20123456789;X;01/01/2024;;A\r\n20234567894;Y;01/01/2024;;B\r\n"
                              "30712345671;Z;01/01/2024;;C\r\n99999999999;W;01/01/2024;;C\r\n"),
                      &listado));
    EXPECT_EQ(proveedores(),
              (QStringList{QStringLiteral("0000001/A//0//0/"), QStringLiteral("0000002/A//0//0/"),
                           QStringLiteral("0000004/A//0//0/")}));
    const QStringList lineas = detalle(listado);
    ASSERT_EQ(lineas.size(), 2);
    // The listing prints the CUIT with dashes although this supplier stores it without them.
    EXPECT_EQ(lineas[0], QStringLiteral("0000001   PROVEEDOR 0000001                        "
                                        "20-12345678-9     N         A   Cambio de Regimen"));
    EXPECT_EQ(listado.last(), QStringLiteral("** Registros Modificados= 2"));
    // The write stamped who changed the supplier.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM PROVEEDO WHERE FECMOD IS NOT NULL")),
              2);
}

// The list as it may come: a UTF-8 mark before its header, its fields between double quotes.
TEST_P(ActualizacionDePadrones, AgentesConMarcaUtf8OComillasSeLeen)
{
    // The mark stands in a literal of its own: joined to the header, the C of CUIT would be read
    // as one more hex digit of \xBF.
    const QByteArray listas[] = {
        "\xEF\xBB\xBF"
        "CUIT;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\r\n"
        "20123456789;X;01/01/2024;;A\r\n",
        "\"CUIT\";\"AGENTE DE RETENCION\";\"FECHA ALTA\";\"FECHA BAJA\";\"INCISO\"\r\n"
        "\"20123456789\";\"X\";\"01/01/2024\";\"\";\"A\"\r\n"};
    for (const QByteArray &lista : listas) {
        SCOPED_TRACE(lista.left(8).toStdString());
        // Each turn uses the number 0000001 again, so the supplier of the turn before has to go
        // first.
        ConexionGestion->Execute(QStringLiteral("DELETE FROM PROVEEDO"));
        proveedor("0000001", "20-12345678-9", "N");
        dialogos.olvido();
        ASSERT_TRUE(corro(AP::Lista::AgenteRetIVA, archivo(lista)));
        EXPECT_EQ(proveedores(), QStringList{QStringLiteral("0000001/A//0//0/")});
        // The whole list of dialogs is compared, so a warning before the final message would fail
        // too.
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    }
}

TEST_P(ActualizacionDePadrones, UnaListaRechazadaNoDejaNada)
{
    // A record of the VAT exclusion list: 131 bytes.
    const auto exclusionIva = [](const char *cuit, const char *vence,
                                 const char *porcentaje) -> QByteArray {
        // The expiry comes in as text, unlike in registroIvaPrueba, so that a day that does not
        // exist, such as 31/02/2099, can be written.
        const QByteArray r = " " + QByteArray(cuit) + " " +
                             QByteArray("CONTRIBUYENTE").leftJustified(60) + " 01/01/2024 " +
                             vence + " " + QByteArray(porcentaje).rightJustified(12) + " ";
        return r.leftJustified(129, ' ') + "\r\n";
    };
    // Seeded with an exclusion, so that both a wrong write and a wrong removal would show in the
    // comparison at the end.
    proveedor("0000001", "20123456789", "1", 30, QDate(2023, 5, 31));
    // Nine good lines: one too few by themselves, and just enough when the line under test comes
    // tenth.
    QByteArray nueveLineas;
    for (int n = 0; n < 9; ++n)
        nueveLineas += "A;20123456789;B;50,00;E;F;G;H;I;31/12/2030\r\n";
    QByteArray ancha = nueveLineas + "A;20123456789;B;50,00;E\r\n";
    ancha += "A;20123456789;B;50,00;E;F;G;H;I;31/12/2030;EXTRA\r\n";
    // The supplier's own line, last, with a percentage or an expiry that does not read: it was
    // written as 0 % or as the year 10007, and the run said "Proceso Terminado".
    const auto conUltima = [&nueveLineas](const char *porcentaje, const char *vence) -> QByteArray {
        return nueveLineas + "A;20123456789;B;" + porcentaje + ";E;F;G;H;I;" + vence + "\r\n";
    };
    const QString falta = m_dir.filePath(QStringLiteral("no_existe.txt"));
    // mensaje is the full text of the first dialog, with the number of the offending line where
    // there is one. The agente_nulo content is given with its length because a plain literal would
    // end at its zero byte, and it is split after \0 so that the 5 that follows is not read as an
    // octal digit.
    const struct
    {
        AP::Lista lista;
        QByteArray contenido;
        const char *nombre;
        QString mensaje;
    } casos[] = {
        {AP::Lista::Regimenes, "RG18,1", "corta.txt",
         QStringLiteral("Archivo ") + m_dir.filePath(QStringLiteral("corta.txt")) +
             QStringLiteral(" Vacio o Inexistente.")},
        {AP::Lista::ExcGanancias, nueveLineas, "nueve.txt",
         QStringLiteral("La Cantidad de Registros es menor a 10 o la Cantidad de Campos es menor "
                        "a 3.")},
        {AP::Lista::ExcGanancias, ancha, "ancha.txt",
         QStringLiteral("Error Nº: 9\n\nLa línea 11 tiene más campos que las seis primeras.")},
        {AP::Lista::ExcGanancias, conUltima("5O,00", "31/12/2030"), "porcentaje.txt",
         QStringLiteral("Error Nº: 13\n\nLa línea 10 no tiene un porcentaje de 0 a 100 en el "
                        "campo 4: \"5O,00\".")},
        {AP::Lista::ExcGanancias, conUltima("50,00", "99/99/9999"), "vencimiento.txt",
         QStringLiteral("Error Nº: 13\n\nLa línea 10 no tiene una fecha de vencimiento "
                        "(día/mes/año) en el campo 10: \"99/99/9999\".")},
        {AP::Lista::AgenteRetIVA, "CUIT;AGENTE;FECHA ALTA;FECHA BAJA;INCISO\n", "agentes.txt",
         QStringLiteral("El archivo ") + m_dir.filePath(QStringLiteral("agentes.txt")) +
             QStringLiteral(" está dañado o no corresponde al generado por la AFIP.")},
        // The supplier's own line first: marked, then undone with the rest by the damaged one.
        {AP::Lista::AgenteRetIVA,
         "CUIT;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\r\n20123456789;X;01/01/2024;;A\r\n"
         "2012345678X;Y;01/01/2024;;A\r\n",
         "agente_cuit.txt",
         QStringLiteral("Error Nº: 13\n\nLa línea 3 no tiene un C.U.I.T. de once dígitos en el "
                        "campo 1: \"2012345678X\".")},
        {AP::Lista::AgenteRetIVA,
         QByteArray("CUIT;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\r\n20123456789;X;01/01/"
                    "2024;;A\r\n20234\0"
                    "567894;Y;01/01/2024;;A\r\n",
                    114),
         "agente_nulo.txt", QStringLiteral("Error Nº: 5\n\nLa línea 3 no es texto.")},
        // The VAT exclusion list read through before the halving: a percentage that does not
        // read would be written as 0 %, a list out of order would hide its own taxpayers.
        {AP::Lista::ExcRetIVA, exclusionIva("20123456789", "31/12/2099", "5O,00"), "iva_mal.txt",
         QStringLiteral("El archivo ") + m_dir.filePath(QStringLiteral("iva_mal.txt")) +
             QStringLiteral(" tiene 1 línea dañada; no se grabó nada de él:\nLínea 1: el "
                            "porcentaje \"       5O,00\" no se lee.")},
        {AP::Lista::ExcRetIVA,
         exclusionIva("30000000000", "31/12/2099", "50,00") +
             exclusionIva("20123456789", "31/12/2099", "50,00"),
         "iva_orden.txt",
         QStringLiteral("El archivo ") + m_dir.filePath(QStringLiteral("iva_orden.txt")) +
             QStringLiteral(" tiene 1 línea dañada; no se grabó nada de él:\nLínea 2: su C.U.I.T. "
                            "20123456789 viene después del 30000000000: la lista va en orden de "
                            "C.U.I.T.")},
        {AP::Lista::ExcRetIVA, exclusionIva("20123456789", "31/02/2099", "50,00"), "iva_dia.txt",
         QStringLiteral("El archivo ") + m_dir.filePath(QStringLiteral("iva_dia.txt")) +
             QStringLiteral(" tiene 1 línea dañada; no se grabó nada de él:\nLínea 1: la fecha de "
                            "vencimiento \"31/02/2099\" no se lee.")},
        {AP::Lista::Regimenes, "RG18,20123456789,02/2024,X,1\nRG17,20123456789,02/2024,X,1\n",
         "mezcla.txt",
         QStringLiteral("El archivo ") + m_dir.filePath(QStringLiteral("mezcla.txt")) +
             QStringLiteral(" está dañado o no corresponde al generado por la AFIP.")}};
    // Taken once and compared after all the cases, so a write left by any one of them shows.
    const QStringList antes = proveedores();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        QStringList listado;
        EXPECT_FALSE(corro(c.lista, archivo(c.contenido, c.nombre), &listado));
        // Exactly two dialogs: the reason and then the outcome.
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        EXPECT_EQ(dialogos.mostrados().first().texto, c.mensaje);
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
        // An empty list alone could also mean an empty file, so the next check asks that the file
        // is not there.
        EXPECT_TRUE(listado.isEmpty());
        EXPECT_FALSE(QFile::exists(rutaListado()));
    }
    // A file removed after it was chosen: the open routine tells why.
    for (const AP::Lista lista : {AP::Lista::Regimenes, AP::Lista::ExcGanancias,
                                  AP::Lista::ExcRetIVA, AP::Lista::AgenteRetIVA}) {
        dialogos.olvido();
        EXPECT_FALSE(corro(lista, falta));
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(QStringLiteral("Error Nº: ")));
        EXPECT_TRUE(dialogos.mostrados().first().texto.endsWith(falta));
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    }
    EXPECT_EQ(proveedores(), antes);
    // The audit line must not outlive a refused run either.
    EXPECT_EQ(auditados(), 0);
}

// A long run is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each supplier's update a transaction id of its own, which past 64 of them makes
// every other session of the server look recent transactions up in the subtransactions' log.
TEST_P(ActualizacionDePadrones, UnaCorridaLargaActualizaBajoUnSoloIdDeTransaccion)
{
    constexpr int kProveedores = 40;
    QByteArray lista;
    QString ultimo;
    for (int n = 1; n <= kProveedores; ++n) {
        // Every CUIT starts with 201, which is what the count after the run selects by.
        const QByteArray cuit = QByteArray::number(20100000000LL + n);
        proveedor(QByteArray::number(n).rightJustified(7, '0').constData(), cuit.constData());
        lista += "RG18," + cuit + ",X,02/2024,ZZ,0\n";
        ultimo = QString::fromLatin1(cuit);
    }
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar cambiados;
    AP::Avance avance;
    // Each supplier is shown before its update: by the last one, every other is written.
    avance.etiquetas = [&](const QString &primero, const QString &) {
        // Looked at only on PostgreSQL and only at the last supplier, while the run's transaction
        // is still open; after the commit there would be no unconfirmed rows to count.
        if (primero == ultimo && postgres)
            cambiados = BorradasSinConfirmar::De(QStringLiteral("PROVEEDO"));
    };
    ASSERT_TRUE(corro(AP::Lista::Regimenes, archivo(lista), nullptr, avance));
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM PROVEEDO WHERE "
                                                        "RETIVA='N' AND CUIT LIKE '201%'")),
              kProveedores);
    if (postgres) {
        ASSERT_TRUE(cambiados.error.isEmpty()) << cambiados.error.toStdString();
        // 39 of the 40: the last supplier has been announced but not yet written. A savepoint for
        // each statement would show up below as many ids in place of one.
        EXPECT_EQ(cambiados.filas, kProveedores - 1);
        EXPECT_EQ(cambiados.ids, 1);
    }
}

TEST_P(ActualizacionDePadrones, UnaCancelacionOUnaEscrituraQueFallaDeshaceTodo)
{
    proveedor("0000001", "20123456789", "1");
    proveedor("0000002", "20234567894", "1");
    proveedor("0000003", "20345678905", "1");
    const QString ruta = archivo("RG18,20123456789,X,02/2024,ZZ,0\n"
                                 "RG18,20234567894,X,02/2024,ZZ,0\n"
                                 "RG18,20345678905,X,02/2024,ZZ,0\n");
    const QStringList antes = proveedores();
    // Cancel asked at the third line, after two writes, and confirmed: taken back even where
    // the base ini leaves transactions off, since the question promises it.
    for (const bool transacciones : {true, false}) {
        SCOPED_TRACE(transacciones ? "transactions on" : "transactions off");
        RutinasBaseDatos::Base().TRANSACCIONES = transacciones;
        AP::Avance avance;
        int pasos = 0;
        // progreso counts the steps and cancelacionPedida reads the same counter by reference, so
        // the cancel is asked at step 3 and not at the others.
        avance.progreso = [&pasos](qint64, qint64) { ++pasos; };
        avance.cancelacionPedida = [&pasos] { return pasos == 3; };
        dialogos.respondo(Dialogos::Respuesta::Si);
        QStringList listado;
        EXPECT_FALSE(corro(AP::Lista::Regimenes, ruta, &listado, avance));
        // Put back at once, whatever the checks below find, so that the rest of the test runs with
        // transactions on.
        RutinasBaseDatos::Base().TRANSACCIONES = true;
        EXPECT_TRUE(
            dialogos.mostrados()
                .at(dialogos.mostrados().size() - 2)
                .texto.startsWith(QStringLiteral("Está seguro que desea cancelar el proceso ?.")));
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
        EXPECT_EQ(proveedores(), antes);
        EXPECT_TRUE(listado.isEmpty());
        EXPECT_FALSE(QFile::exists(rutaListado()));
        EXPECT_EQ(auditados(), 0);
    }

    // The second supplier's write refused: the first one's is taken back too.
    QStringList listado;
    int segunda = 0;
    {
        // A first pass that lets everything through: the limit of 1 << 30 statements is never
        // reached, and the object just records them. The outer transaction is not confirmed, so
        // this good run is undone when the block ends and the suppliers are again as seeded.
        ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
        Transaccion t(*ConexionGestion);
        ASSERT_TRUE(corro(AP::Lista::Regimenes, ruta));
        // Finds the second supplier update. Statements are numbered from 1, hence n + 1; once
        // vistas has passed 2 the condition no longer holds, so later updates do not move the
        // result.
        for (int n = 0, vistas = 0; n < cuenta.sentencias().size(); ++n)
            if (cuenta.sentencias().at(n).trimmed().startsWith(QLatin1String("UPDATE PROVEEDO")) &&
                ++vistas == 2)
                segunda = n + 1;
    }
    // Zero would mean that no second update was seen, and the failure below would have no place to
    // happen.
    ASSERT_GT(segunda, 0);
    {
        ConexionQueFalla falla(*ConexionGestion, segunda);
        EXPECT_FALSE(corro(AP::Lista::Regimenes, ruta, &listado));
        // Shows that the run stopped at the planned statement and not for some other reason.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(proveedores(), antes);
    EXPECT_FALSE(QFile::exists(rutaListado()));
    EXPECT_EQ(auditados(), 0);
}

TEST_P(ActualizacionDePadrones, UnListadoQueLlegaALaUltimaHojaPedidaDeshaceLaCorrida)
{
    QByteArray lista;
    // Code 0 turns each supplier from 1 to N, so the listing has 80 detail lines, more than its
    // first page holds.
    for (int n = 1; n <= 80; ++n) {
        const QByteArray cuit = QByteArray::number(20000000000LL + n);
        proveedor(QByteArray::number(n).rightJustified(7, '0').constData(), cuit.constData());
        lista += "RG18," + cuit + ",X,02/2024,ZZ,0\n";
    }
    const QStringList antes = proveedores();
    QFile::remove(rutaListado());
    // Built by hand, because corro has no way to set the last page.
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = rutaListado();
    r.Fecha = QStringLiteral("17/12/2026");
    // The listing may not go past page 1. A run whose novelties cannot all be printed is taken
    // back, so no supplier changes without its line.
    r.HastaHoja = 1;
    RutinasImpresion::AbroListado(r);
    EXPECT_FALSE(AP::Proceso({AP::Lista::Regimenes, archivo(lista), false}, r));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    // Suppliers whose lines did fit on the page are back as they were too.
    EXPECT_EQ(proveedores(), antes);
    EXPECT_FALSE(QFile::exists(rutaListado()));
    EXPECT_EQ(auditados(), 0);
}

TMOX_MOTORES_DE_PRUEBA(ActualizacionDePadrones);

// The novelties on the workstation's PDF printer keep every column, the last ones included.
class NovedadesDePadronEnPdf : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // As in the other fixture, a skip or failure of the base has to be looked at here, or the
        // printer would be set up on a station that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_carpeta =
            definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    }
    // Folder that receives the PDFs; ListadoEnPdf is given it to find the one just printed.
    QString m_carpeta;
};

TEST_P(NovedadesDePadronEnPdf, ElPdfMuestraHastaLaUltimaColumna)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,RETIVA) VALUES "
                           "('0000001','PROVEEDOR UNO','20123456789','1')"));
    const QString ruta = m_dir.filePath(QStringLiteral("regimenes.csv"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RG18,20123456789,X,02/2024,ZZ,0\n");
    // Closed by hand, since the QFile lives until the end of the test and the run reads the list
    // before that.
    f.close();
    bool impreso = false;
    // The run goes in as a function that receives the listing to write to, and impreso is filled
    // by the call. It is asserted before the text, so a listing that was not printed is not
    // reported as a missing column.
    const QString texto = ListadoEnPdf(
        m_carpeta,
        [&ruta](RegistroListado &r) {
            return AP::Proceso({AP::Lista::Regimenes, ruta, false}, r);
        },
        impreso);
    ASSERT_TRUE(impreso);
    // The observations are the last column, so finding their whole text shows that the right edge
    // was not cut.
    EXPECT_TRUE(texto.contains(QStringLiteral("Cambio Regimen - Codigo segun AFIP 0")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Hoja Nro:    1"))) << texto.toStdString();
}

// This class needs an instantiation of its own; the one above covers only the first fixture.
TMOX_MOTORES_DE_PRUEBA(NovedadesDePadronEnPdf);

} // namespace
