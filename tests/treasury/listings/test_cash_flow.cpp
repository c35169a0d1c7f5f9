// The cash flow's other concepts in their shared file, and the projection on each engine printed
// into a text file and compared with the layout composed by hand; the rules of the sections,
// the columns and the levels each told from their neighbours by a table of cases.

#include "ArregloLineas.h"
#include "ConceptosCashFlow.h"
#include "DialogosDePrueba.h"
#include "FilasDeFormato.h"
#include "NumerosYParametros.h"
#include "ProyeccionCashFlow.h"
#include "PruebaListadosFondos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The concepts' table with the rows given, each of its three texts.
ArregloLineas tabla(std::initializer_list<std::pair<int, std::array<QString, 3>>> filas)
{
    ArregloLineas t(ConceptosCashFlow::kFilas, ConceptosCashFlow::kColumnas);
    for (const auto &[fila, textos] : filas)
        for (int c = 0; c < 3; ++c)
            t(fila, c) = textos[std::size_t(c)];
    return t;
}

QByteArray contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribo(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ConceptosArchivo : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_ruta = QDir(m_dir.path()).filePath(QStringLiteral("CASH.DAT"));
        m_marcas = RutinasGenerales::MarcasRegionales();
        RutinasGenerales::MarcasRegionales() = RutinasGenerales::kMarcasDelPais;
    }
    void TearDown() override { RutinasGenerales::MarcasRegionales() = m_marcas; }

    QTemporaryDir m_dir;
    QString m_ruta;
    RutinasGenerales::Marcas m_marcas{};
    DialogosDePrueba m_dialogos;
};

TEST_F(ConceptosArchivo, TheFileHoldsTheNamedRowsInTheirLayoutAndReadsBack)
{
    // A row without a name is neither saved nor read, whatever its date and amount.
    const ArregloLineas t = tabla(
        {{0, {QStringLiteral("Prestamo"), QStringLiteral("15/03/2025"), QStringLiteral("1500,5")}},
         {1, {QStringLiteral("  "), QStringLiteral("01/04/2025"), QStringLiteral("99")}},
         {2, {QStringLiteral("Cuota, IVA"), QStringLiteral("10/04/2025"), QStringLiteral("-200")}},
         {5, {QStringLiteral("Dijo \"ya\""), {}, QStringLiteral("1.234,56")}},
         {99, {QString::fromUtf8("Último"), QStringLiteral("31/12/2025"), QStringLiteral("0")}}});
    ASSERT_TRUE(ConceptosCashFlow::Grabo(m_ruta, t, QStringLiteral("Cash-Flow")));
    const QByteArray esperado = "Prestamo,15/03/2025, 1500.5\r\n"
                                "\"Cuota, IVA\",10/04/2025,-200\r\n"
                                "\"Dijo \"\"ya\"\"\",, 1234.56\r\n"
                                "\xdaltimo,31/12/2025, 0\r\n";
    EXPECT_EQ(contenido(m_ruta).toStdString(), esperado.toStdString());

    const ConceptosCashFlow::Lectura l = ConceptosCashFlow::Leo(m_ruta, {});
    EXPECT_EQ(l.danadas, 0);
    ASSERT_EQ(l.conceptos.size(), 4u);
    const struct
    {
        const char *concepto, *fecha;
        double importe;
    } leidos[] = {{"Prestamo", "15/03/2025", 1500.5},
                  {"Cuota, IVA", "10/04/2025", -200},
                  {"Dijo \"ya\"", "", 1234.56},
                  {"Último", "31/12/2025", 0}};
    for (std::size_t i = 0; i < std::size(leidos); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.conceptos[i].concepto, QString::fromUtf8(leidos[i].concepto));
        EXPECT_EQ(l.conceptos[i].fecha, QLatin1String(leidos[i].fecha));
        EXPECT_DOUBLE_EQ(l.conceptos[i].importe, leidos[i].importe);
    }
    // The grid shows the amount with the workstation's decimal mark, and saving it again keeps
    // the file as it was.
    ArregloLineas otra;
    ConceptosCashFlow::LlenoTabla(l, otra);
    EXPECT_EQ(otra.Filas(), ConceptosCashFlow::kFilas);
    EXPECT_EQ(otra(0, ConceptosCashFlow::kImporte), QStringLiteral("1500,5"));
    EXPECT_TRUE(otra.Vacia(4));
    EXPECT_EQ(ConceptosCashFlow::Armo(otra).toStdString(), esperado.toStdString());
}

TEST_F(ConceptosArchivo, AHundredConceptsAreSavedAndAHundredReadBack)
{
    ArregloLineas t = tabla({});
    for (int i = 0; i < ConceptosCashFlow::kFilas; ++i) {
        t(i, ConceptosCashFlow::kConcepto) = QStringLiteral("Concepto, %1").arg(i);
        t(i, ConceptosCashFlow::kFecha) = QStringLiteral("01/01/2026");
        t(i, ConceptosCashFlow::kImporte) = QString::number(i);
    }
    ASSERT_TRUE(ConceptosCashFlow::Grabo(m_ruta, t, {}));
    const ConceptosCashFlow::Lectura l = ConceptosCashFlow::Leo(m_ruta, {});
    ASSERT_EQ(l.conceptos.size(), std::size_t(ConceptosCashFlow::kFilas));
    EXPECT_EQ(l.conceptos[99].concepto, QStringLiteral("Concepto, 99"));
    EXPECT_DOUBLE_EQ(l.conceptos[99].importe, 99);
}

TEST_F(ConceptosArchivo, OldUnquotedLinesReadAndDamagedOnesAreCounted)
{
    escribo(m_ruta, "Cuota, IVA,10/04/2025, 200\r\n"
                    "sin importe,01/01/2025,\r\n"
                    "mala fecha,31/02/2025, 5\r\n"
                    "solo\r\n"
                    "\r\n"
                    ",01/01/2025, 7\n"
                    "Alquiler,01/05/2025,-300.25\n");
    const ConceptosCashFlow::Lectura l = ConceptosCashFlow::Leo(m_ruta, {});
    EXPECT_EQ(l.danadas, 4);
    ASSERT_EQ(l.conceptos.size(), 2u);
    EXPECT_EQ(l.conceptos[0].concepto, QStringLiteral("Cuota, IVA"));
    EXPECT_DOUBLE_EQ(l.conceptos[0].importe, 200);
    EXPECT_EQ(l.conceptos[1].concepto, QStringLiteral("Alquiler"));
    EXPECT_DOUBLE_EQ(l.conceptos[1].importe, -300.25);
}

TEST_F(ConceptosArchivo, AnEmptyOrShortFileIsDeletedAndReadsAsNoConcepts)
{
    // Every concept deleted writes an empty file; five bytes hold no concept either.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("a,1,2")}) {
        SCOPED_TRACE(bytes.toStdString());
        if (bytes.isEmpty())
            ASSERT_TRUE(ConceptosCashFlow::Grabo(m_ruta, tabla({}), {}));
        else
            escribo(m_ruta, bytes);
        ASSERT_TRUE(QFile::exists(m_ruta));
        EXPECT_TRUE(ConceptosCashFlow::Leo(m_ruta, {}).conceptos.empty());
        EXPECT_FALSE(QFile::exists(m_ruta));
    }
    EXPECT_TRUE(ConceptosCashFlow::Leo(m_ruta, {}).conceptos.empty());
    EXPECT_TRUE(m_dialogos.mostrados().isEmpty());
}

TEST_F(ConceptosArchivo, AFileThatCannotBeWrittenSaysSoAndLeavesWhatStoodThere)
{
    const ArregloLineas t = tabla({{0, {QStringLiteral("Nuevo"), {}, QStringLiteral("2")}}});
    // A company folder that is gone, and a folder standing where the file should be.
    const QString ausente = QDir(m_dir.path()).filePath(QStringLiteral("no/CASH.DAT"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("CASH.DAT/dentro")));
    for (const QString &ruta : {ausente, m_ruta}) {
        SCOPED_TRACE(ruta.toStdString());
        const qsizetype antes = m_dialogos.mostrados().size();
        EXPECT_FALSE(ConceptosCashFlow::Grabo(ruta, t, QStringLiteral("Cash-Flow")));
        ASSERT_EQ(m_dialogos.mostrados().size(), antes + 1);
        EXPECT_EQ(m_dialogos.mostrados().last().titulo, QStringLiteral("Abrir Archivo"));
        EXPECT_TRUE(m_dialogos.mostrados().last().texto.contains(ruta));
    }
    EXPECT_FALSE(QFile::exists(ausente));
    EXPECT_TRUE(QFileInfo(m_ruta).isDir());
    EXPECT_TRUE(QFileInfo::exists(m_ruta + QStringLiteral("/dentro")));
}

// The company of the funds listings with what the projection reads besides: an analysis of
// three periods of 30 days from 01/03/2026 (limits 31/03, 30/04 and 30/05), customers with an
// invoice of 1,000 at 30/60 days with 400 collected, a documented voucher and an advance, a
// supplier's invoice, a third party's cheque to deposit, an own cheque of the bank due in April,
// and two other concepts.
class ProyeccionCashFlowPrueba : public PruebaListadosFondos
{
protected:
    void SetUp() override
    {
        PruebaListadosFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        analisis("01", "Proyeccion a 90 dias", {{30, "30 Dias"}, {60, "60 Dias"}, {90, "90 Dias"}});
        for (const auto &[codigo, nombre, clase, signo] :
             {std::tuple{"FA", "Factura", "FC", "+"}, std::tuple{"RC", "Recibo", "RC", "-"},
              std::tuple{"DO", "Documento", "DC", "+"}, std::tuple{"XX", "Interno", "XX", ""}})
            fila(QStringLiteral("SI121") + QLatin1String(codigo),
                 FilaCodificada({{1, QLatin1String(nombre)},
                                 {16, QLatin1String(clase)},
                                 {60, QLatin1String(signo)}}));
        fila(QStringLiteral("SI08101"), FilaCodificada({{1, QStringLiteral("Cta Cte")}}));
        fila(QStringLiteral("SI08103"), FilaCodificada({{1, QStringLiteral("30/60 Dias")}}));
        fila(QStringLiteral("SI16103"), QStringLiteral("030050.00060050.00"));
        fila(QStringLiteral("SI341CT"),
             FilaCodificada({{1, QStringLiteral("Ch. Terceros")}, {16, QStringLiteral("C")}}));
        fila(QStringLiteral("SI341CP"),
             FilaCodificada({{1, QStringLiteral("Ch. Propio")}, {16, QStringLiteral("P")}}));
        parte("CLIENTES", "0000001", "Ana SA");
        parte("CLIENTES", "0000002", "Beto SRL");
        parte("PROVEEDO", "0000009", "Metales SA");
        const QDate marzo(2026, 3, 1);
        cuenta("CTACLI", {"0000001", "000100000001", "FA", "03", marzo, 1000, 600});
        cuenta("CTACLI", {"0000001", "000100000002", "DO", "01", marzo, 200, 200});
        cuenta("CTACLI", {"0000002", "000100000003", "RC", "01", QDate(2026, 3, 10), -150, -150});
        // Settled: nothing to project.
        cuenta("CTACLI", {"0000002", "000100000004", "FA", "01", marzo, 80, 0});
        cuenta("CTAPRO", {"0000009", "000100000011", "FA", "01", QDate(2026, 3, 5), 300, 300});
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,FVTO,IMPLOCAL,"
                               "IMPEXTR) VALUES ('CT','0001','00000055',?,?,250,0)"),
                {marzo, QDate(2026, 3, 15)});
        const QDate pago(2026, 3, 20);
        cabeza(pago, QStringLiteral("OP"), QStringLiteral("00000004"), QStringLiteral("Pago"));
        linea({pago, "OP", "00000004", "0001", "3001", 700});
        linea({pago,
               "OP",
               "00000004",
               "0002",
               "2001",
               -700,
               QDate(2026, 4, 15),
               {},
               "CP",
               "00000777"});
        m_conceptos = QDir(m_dir.path()).filePath(QStringLiteral("CASH.DAT"));
        ASSERT_TRUE(ConceptosCashFlow::Grabo(
            m_conceptos,
            tabla({{0,
                    {QStringLiteral("Prestamo"), QStringLiteral("15/04/2026"),
                     QStringLiteral("-1000")}},
                   {1, {QString(), QStringLiteral("15/03/2026"), QStringLiteral("5000")}},
                   {2,
                    {QStringLiteral("Cuota, IVA"), QStringLiteral("20/05/2026"),
                     QStringLiteral("-50")}}}),
            {}));
    }

    void analisis(const char *codigo, const char *titulo,
                  std::initializer_list<std::pair<int, const char *>> columnas, bool meses = false)
    {
        const QString clave = QStringLiteral("SI221") + QLatin1String(codigo);
        fila(clave + QLatin1Char('0'), QString::fromLatin1(titulo).leftJustified(30) +
                                           (meses ? QStringLiteral("S") : QString()));
        int n = 0;
        for (const auto &[dias, rotulo] : columnas)
            fila(clave + QString::number(++n), QString::number(dias).rightJustified(3, u'0') +
                                                   QLatin1Char(' ') + QLatin1String(rotulo));
    }
    void parte(const char *tabla, const char *numero, const char *nombre)
    {
        inserto(
            QStringLiteral("INSERT INTO ") + QLatin1String(tabla) +
                QStringLiteral(" (NUMERO,RAZONSOC,TELEFONOS,AGRUPA) VALUES (?,?,'4444-5555','')"),
            {QLatin1String(numero), QLatin1String(nombre)});
    }
    struct Renglon
    {
        const char *parte, *cabeza, *codigo, *condicion;
        QDate fecha;
        double total, saldo;
    };
    // A head voucher of the ledger, due a month after its issue.
    void cuenta(const char *tabla, const Renglon &f)
    {
        const bool clientes = QLatin1String(tabla) == QLatin1String("CTACLI");
        inserto(QStringLiteral("INSERT INTO ") + QLatin1String(tabla) +
                    (clientes ? QStringLiteral(" (CLIENTE,VENDEDOR,")
                              : QStringLiteral(" (PROVEEDOR,FECCONTAB,")) +
                    QStringLiteral("CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,FECEMISION,"
                                   "FECVENC,NROREAL,MONEDAORIG,LETRA,USUARIO,TOTALML,SALDOML,"
                                   "TOTALME,SALDOME,COTIZACION) VALUES "
                                   "(?,?,?,?,'000000000000',?,?,?,?,?,'L','A','ANA',?,?,0,0,1)"),
                {QLatin1String(f.parte),
                 clientes ? QVariant(QStringLiteral("007")) : QVariant(f.fecha),
                 QLatin1String(f.cabeza), QLatin1String(f.codigo), QLatin1String(f.codigo),
                 QLatin1String(f.condicion), f.fecha, f.fecha.addMonths(1), QLatin1String(f.cabeza),
                 f.total, f.saldo});
    }

    ProyeccionCashFlow::Pedido pedido(const char *analisis = "01") const
    {
        ProyeccionCashFlow::Pedido p;
        p.analisis = QLatin1String(analisis);
        p.referencia = QDate(2026, 3, 1);
        p.secciones.fill(true);
        p.conceptos = m_conceptos;
        return p;
    }
    std::optional<QByteArray> proyecto(
        const ProyeccionCashFlow::Pedido &p, bool &impreso,
        const std::function<bool()> &cancelo = [] { return false; })
    {
        ProyeccionSaldos::Cubetas c;
        EXPECT_TRUE(ProyeccionCashFlow::Columnas(p, c));
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("cash.txt")),
            [&](RegistroListado &r) { return ProyeccionCashFlow::Imprimo(r, p, c, cancelo); },
            impreso, 66);
    }
    // The lines after the heading's eleven; nothing when no file was kept.
    std::optional<QStringList> cuerpo(const ProyeccionCashFlow::Pedido &p)
    {
        bool impreso = false;
        const std::optional<QByteArray> t = proyecto(p, impreso);
        if (!t)
            return std::nullopt;
        QStringList l = QString::fromLatin1(*t).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l.mid(11);
    }
    static QByteArray esperado(const char *archivo)
    {
        QFile f(RutasDePrueba::Fixture(QStringLiteral("cash_flow/") + QLatin1String(archivo)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
    // A line of the label and the amounts (empty for none) as the layout places them.
    static QString esperada(const char *rotulo, std::initializer_list<const char *> montos,
                            const char *total)
    {
        QString t = QString::fromUtf8(rotulo).leftJustified(31);
        int n = 0;
        for (const char *m : montos) {
            t += QString::fromLatin1(m).rightJustified(14);
            ++n;
        }
        t += QString(14 * (6 - n), u' ') + QString::fromLatin1(total).rightJustified(16);
        return t;
    }

    QString m_conceptos;
};

TEST_P(ProyeccionCashFlowPrueba, EverySectionPrintsItsLayoutByteForByte)
{
    bool impreso = false;
    const std::optional<QByteArray> hecho = proyecto(pedido(), impreso);
    ASSERT_TRUE(hecho.has_value()) << "nothing kept";
    EXPECT_TRUE(impreso);
    EXPECT_EQ(hecho->toStdString(), esperado("proyeccion.txt").toStdString());
}

TEST_P(ProyeccionCashFlowPrueba, TheAdvanceCountsOnlyWhenAsked)
{
    for (const bool anticipos : {false, true}) {
        SCOPED_TRACE(anticipos);
        auto p = pedido();
        p.anticipos = anticipos;
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kDeudora] = true;
        const std::optional<QStringList> l = cuerpo(p);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->contains(esperada("01 100326 0001-00000003 100426", {"-150,00"}, "-150,00")),
                  anticipos);
        EXPECT_EQ(
            l->contains(esperada("CUENTA CORRIENTE A COBRAR", {"-50,00", "500,00"}, "450,00")),
            anticipos);
        EXPECT_EQ(l->contains(esperada("0000002 Beto SRL Tel.: 4444-5555", {}, "").trimmed()),
                  anticipos);
    }
}

TEST_P(ProyeccionCashFlowPrueba, EachLevelPrintsItsLines)
{
    const struct
    {
        int nivel;
        QStringList lineas;
    } casos[] = {
        {2,
         {esperada("Ana SA TOTAL", {"100,00", "500,00"}, "600,00"),
          esperada("CUENTA CORRIENTE A COBRAR", {"100,00", "500,00"}, "600,00"),
          esperada("  SUBTOTAL", {"100,00", "500,00"}, "600,00"),
          esperada("Banco Uno", {"1.500,00", "-700,00"}, "800,00"),
          esperada("Caja", {"1.000,00"}, "1.000,00"),
          esperada("    TOTAL", {"2.600,00", "2.400,00", "2.400,00"}, "2.400,00")}},
        // The subtotal follows no printed line: it is left out.
        {4,
         {esperada("Banco Uno", {"1.500,00", "-700,00"}, "800,00"),
          esperada("Caja", {"1.000,00"}, "1.000,00"),
          esperada("    TOTAL", {"2.600,00", "2.400,00", "2.400,00"}, "2.400,00")}},
        // The final total alone, each column with those before it.
        {5, {esperada("    TOTAL", {"2.600,00", "2.400,00", "2.400,00"}, "2.400,00")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        auto p = pedido();
        p.nivel = c.nivel;
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kDeudora] = true;
        p.secciones[ProyeccionCashFlow::kFondos] = true;
        const std::optional<QStringList> l = cuerpo(p);
        ASSERT_TRUE(l.has_value());
        QStringList esperadas;
        for (const QString &e : c.lineas)
            esperadas << e.trimmed();
        QStringList hechas;
        for (const QString &h : *l)
            hechas << h.trimmed();
        EXPECT_EQ(hechas.join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
    }
}

TEST_P(ProyeccionCashFlowPrueba, TheFundsAccountsAloneMakeAListing)
{
    auto p = pedido();
    p.nivel = 2;
    p.secciones.fill(false);
    p.secciones[ProyeccionCashFlow::kFondos] = true;
    const std::optional<QStringList> l = cuerpo(p);
    ASSERT_TRUE(l.has_value()) << "the listing was discarded";
    EXPECT_EQ(l->value(0).trimmed(),
              esperada("Banco Uno", {"1.500,00", "-700,00"}, "800,00").trimmed());
}

TEST_P(ProyeccionCashFlowPrueba, AnAmountFallsInTheFirstColumnWhoseLimitReachesIt)
{
    // The second column of 999 days reaches 1999 days from the reference date.
    analisis("09", "Largo plazo", {{30, "30 Dias"}, {999, "Resto"}});
    const struct
    {
        QDate fecha;
        int columna; // 0: left out
    } casos[] = {{QDate(2026, 2, 1), 1},  {QDate(2026, 3, 31), 1}, {QDate(2026, 4, 1), 2},
                 {QDate(2031, 8, 21), 2}, {QDate(2031, 8, 22), 0}, {QDate(), 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fecha.toString().toStdString());
        ASSERT_TRUE(ConceptosCashFlow::Grabo(
            m_conceptos,
            tabla({{0,
                    {QStringLiteral("Aporte"), c.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                     QStringLiteral("10")}}}),
            {}));
        auto p = pedido("09");
        p.secciones.fill(false);
        p.secciones[ProyeccionCashFlow::kOtrosConceptos] = true;
        const std::optional<QStringList> l = cuerpo(p);
        if (c.columna == 0) {
            EXPECT_FALSE(l.has_value()) << "a concept past the last limit printed";
            continue;
        }
        ASSERT_TRUE(l.has_value());
        const char *montos[2][2] = {{"10,00", ""}, {"", "10,00"}};
        EXPECT_EQ(l->value(0).toStdString(),
                  esperada("Aporte", {montos[c.columna - 1][0], montos[c.columna - 1][1]}, "10,00")
                      .toStdString());
    }
}

TEST_P(ProyeccionCashFlowPrueba, AnInterruptedRunLeavesNoFile)
{
    bool impreso = true;
    int filas = 0;
    EXPECT_FALSE(proyecto(pedido(), impreso, [&] { return ++filas > 2; }).has_value());
    EXPECT_FALSE(impreso);
}

TMOX_MOTORES_DE_PRUEBA(ProyeccionCashFlowPrueba);

} // namespace
