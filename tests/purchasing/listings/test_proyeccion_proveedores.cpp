// The projection and aging of the supplier account: an open voucher split into its condition's
// instalments with the paid part taken off the first ones, each instalment in the bucket of its
// due date, and the listing on SQLite and PostgreSQL with its minimum balance, its kinds of
// account, the confidential suppliers left out and no output when nothing qualifies.

#include "DatosGenerales.h"
#include "DefinicionesOtros.h"
#include "EmpresaDePrueba.h"
#include "PerfilUsuario.h"
#include "ProyeccionProveedores.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace PP = ProyeccionProveedores;

// Every date in the tests is counted from this day. The vouchers stored by cabeza are issued and
// due on it, so it also shows up as 010126 in the expected rows.
const QDate kReferencia(2026, 1, 1);

// Buckets every 30 days from the reference date, forward ("P") or backward ("A").
PP::Cubetas cubetasCada30(const char *tipo, int cantidad = 3)
{
    // Limits and labels count from 1, and slot 0 stays at its default. With "P" the three limits
    // are 31 January, 2 March and 1 April 2026; with "A" they are 2 December, 2 November and 3
    // October 2025.
    PP::Cubetas c;
    c.cantidad = cantidad;
    const int sentido = QLatin1String(tipo) == QLatin1String("A") ? -1 : 1;
    for (int b = 1; b <= cantidad; ++b) {
        c.limites[std::size_t(b)] = kReferencia.addDays(sentido * 30 * b);
        c.rotulos[std::size_t(b)] = QStringLiteral("A %1 DIAS").arg(30 * b);
    }
    return c;
}

// Exercises Reparto on its own, with no database. A plan of several instalments counts its days
// from the issue date, while a single instalment or a documented voucher goes whole to the bucket
// of its own due date. That is why the 45-day plan due at day 75 lands in bucket 3, and the
// documented 10/80 plan due at day 40 lands in bucket 2.
TEST(ProyeccionProveedores, CadaCuotaCaeEnLaCubetaDeSuVencimiento)
{
    const struct
    {
        const char *caso;
        const char *tipo;
        // In the first case 300 of 1000 is already paid. It comes off the first half, leaving 200
        // at day 30, and the second half stays at 500 for day 60. Both dates equal a limit, so a
        // limit belongs to its own bucket. A negative balance is split by the shares instead: -300
        // gives -150 twice.
        double total, saldo;
        // Shares are fractions of one, so 0.5 is half the voucher.
        std::vector<std::pair<float, double>> plan; // days, share
        // Signed distance from the reference date; a negative value means the voucher is overdue.
        // At -75 the -60 limit is the last one not older than the due date, hence bucket 2; at -90
        // the third limit is met exactly, hence bucket 3.
        int diasAlVencimiento;
        bool documentado;
        // Slot 0 is only padding that keeps the indexes equal to those of the result; it is never
        // compared.
        std::array<double, 4> esperado; // buckets 1 to 3
    } casos[] = {
        {"partly paid, two halves",
         "P",
         1000,
         700,
         {{30, 0.5}, {60, 0.5}},
         0,
         false,
         {0, 200, 500, 0}},
        {"one instalment of 100 %", "P", 1000, 1000, {{45, 1.0}}, 75, false, {0, 0, 0, 1000}},
        {"a credit note by its balance",
         "P",
         300,
         -300,
         {{30, 0.5}, {60, 0.5}},
         10,
         false,
         {0, -150, -150, 0}},
        {"due after the last limit", "P", 1000, 1000, {{1, 1.0}}, 200, false, {0, 0, 0, 0}},
        {"documented: its own due date",
         "P",
         1000,
         1000,
         {{10, 0.5}, {80, 0.5}},
         40,
         true,
         {0, 0, 1000, 0}},
        {"aging, not yet due", "A", 1000, 1000, {{1, 1.0}}, 10, false, {0, 1000, 0, 0}},
        // Overdue: the oldest bucket whose limit is not older than the due date.
        {"aging, 75 days overdue", "A", 1000, 1000, {{1, 1.0}}, -75, false, {0, 0, 1000, 0}},
        {"aging, 90 days overdue", "A", 1000, 1000, {{1, 1.0}}, -90, false, {0, 0, 0, 1000}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        PP::Abierto a;
        a.total = c.total;
        a.saldo = c.saldo;
        a.emision = kReferencia;
        a.vencimiento = kReferencia.addDays(c.diasAlVencimiento);
        a.documentado = c.documentado;
        // The plan is listed from 0 but Abierto holds its instalments from 1, hence the shift.
        for (std::size_t k = 0; k < c.plan.size(); ++k) {
            a.dias[k + 1] = c.plan[k].first;
            a.cuotas[k + 1] = c.plan[k].second;
        }
        const std::array<double, 7> r =
            PP::Reparto(a, cubetasCada30(c.tipo), QLatin1String(c.tipo), 2);
        for (std::size_t b = 1; b <= 3; ++b)
            EXPECT_DOUBLE_EQ(r[b], c.esperado[b]) << "bucket " << b;
    }
}

// Fixture for the listing tests. SetUp fills the tables that the listing reads, cabeza adds
// vouchers, pedido gives the basic request, and listo runs the listing and hands back its lines. A
// test stores its vouchers before it calls listo.
class ProyeccionDeProveedores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before any table is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests change these two globals, NMOD and the profile among them, so their values are
        // kept here for TearDown to put back.
        m_datos = DatosGenerales;
        m_perfil = PerfilUsuario;
        // Two decimals give amounts such as 200,00 in the expected rows.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
        DatosGenerales.EstructuraProveedores.clear();
        DatosGenerales.NMOD.clear();
        PerfilUsuario.clear();
        // The row is blank-filled to 100 characters and only its first 17 are overwritten: a text
        // padded to 15, then a two-letter code. The replacement has the same length as the stretch
        // it replaces, so the row keeps its width.
        QString fp(100, QLatin1Char(' '));
        fp.replace(0, 17, QStringLiteral("Factura        FP"));
        filaTablas(QStringLiteral("SI121FA"), fp);
        QString da = fp;
        da.replace(0, 17, QStringLiteral("Documento      DA"));
        // The last two letters of the key are the voucher code given to cabeza. Vouchers coded DO
        // are those the listing treats as documented, and those coded FA belong to the current
        // account.
        filaTablas(QStringLiteral("SI121DO"), da);
        filaTablas(QStringLiteral("SI08130"), QStringLiteral("Treinta y Sesenta"));
        // The plan of condition 30, which is cabeza's default: pairs of days and percentage, here
        // half at 30 days and half at 60. The name of the condition is in the row above.
        filaTablas(QStringLiteral("SI16130"), QStringLiteral(" 30 50.00 60 50.00"));
        DefinicionesOtros::Grupo g;
        g.codigo = QStringLiteral("01");
        g.descripcion = QStringLiteral("Proyeccion a 30 dias");
        g.columnas[0] = {QStringLiteral("30"), QStringLiteral("A 30 Dias")};
        g.columnas[1] = {QStringLiteral("60"), QStringLiteral("A 60 Dias")};
        // The 999 marks the last, open stretch: LeoCubetas turns it into a limit 1999 days after
        // the reference date, as the first listing test checks.
        g.columnas[2] = {QStringLiteral("999"), QStringLiteral("Mas de 60")};
        ASSERT_TRUE(DefinicionesOtros::GraboGrupo(QStringLiteral("SI221"), g, QString()));
        for (const char *n : {"0000001", "0000002"})
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,TELEFONOS) VALUES "
                                   "('%1','PROVEEDOR %1','4444-5555')")
                        .arg(QLatin1String(n)));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        PerfilUsuario = m_perfil;
        EmpresaDePrueba::TearDown();
    }
    // Stores one open voucher. The number fills both CABEZA and NROREAL, and the code fills both
    // code columns; 000100000001 is printed as 0001-00000001. Both sign columns are fixed at 1, so
    // a credit is made by passing negative amounts. The function must stay void because
    // ASSERT_TRUE returns without a value.
    void cabeza(const char *proveedor, const char *numero, const char *codigo, double total,
                double saldo, const char *condicion = "30")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROREAL,LETRA,CONDCOMPRA,FECEMISION,FECVENC,FECCONTAB,MONEDAORIG,"
                           "TOTALML,SALDOML,SIGNO,SIGNOSALDO) VALUES (?,?,?,'000000000000',?,?,"
                           "'A',?,?,?,?,'L',?,?,1,1)"),
            QVariantList{QString::fromLatin1(proveedor), QString::fromLatin1(numero),
                         QString::fromLatin1(codigo), QString::fromLatin1(codigo),
                         QString::fromLatin1(numero), QString::fromLatin1(condicion), kReferencia,
                         kReferencia, kReferencia, total, saldo}));
    }
    PP::Pedido pedido() const
    {
        PP::Pedido p;
        p.referencia = kReferencia;
        p.analisis = QStringLiteral("01");
        return p;
    }
    // The listing into a text file: its lines, none when it left no file.
    QStringList listo(const PP::Pedido &p, bool &impreso)
    {
        PP::Cubetas c;
        // This has to be an EXPECT, since the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(PP::LeoCubetas(p, c));
        const QString ruta = m_dir.filePath(QStringLiteral("proyeccion.txt"));
        // Several tests call listo repeatedly with the same path. Without this removal, a run that
        // prints nothing would read back the file of the run before.
        QFile::remove(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        r.Fecha = QStringLiteral("01/01/2026");
        // The listing is opened on its destination first, and Imprimo then writes through the same
        // record.
        RutinasImpresion::AbroListado(r);
        impreso = PP::Imprimo(r, p, c);
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Lines end in CR and LF, and blank ones are dropped, so the tests can't check vertical
        // spacing.
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Keeps the lines that start with the given text, whatever it is. Voucher rows start with
    // their condition, so "30 " picks them out.
    static QStringList deProveedor(const QStringList &lineas, const char *inicio)
    {
        QStringList l;
        for (const QString &s : lineas)
            if (s.startsWith(QLatin1String(inicio)))
                l << s;
        return l;
    }

    // The struct keyword is needed because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
    QString m_perfil;
    QTemporaryDir m_dir;
};

TEST_P(ProyeccionDeProveedores, LasCubetasDelAnalisisYElUltimoTramoAbierto)
{
    PP::Cubetas c;
    ASSERT_TRUE(PP::LeoCubetas(pedido(), c));
    EXPECT_EQ(c.titulo, QStringLiteral("Proyeccion a 30 dias"));
    ASSERT_EQ(c.cantidad, 3);
    EXPECT_EQ(c.limites[1], kReferencia.addDays(30));
    EXPECT_EQ(c.limites[3], kReferencia.addDays(1999));
    EXPECT_EQ(c.rotulos[3], QStringLiteral("Mas de 60"));
    // A group that was never stored makes LeoCubetas return false.
    PP::Pedido otro = pedido();
    otro.analisis = QStringLiteral("09");
    EXPECT_FALSE(PP::LeoCubetas(otro, c));
}

TEST_P(ProyeccionDeProveedores, ElListadoRepartePorCuotasYTotaliza)
{
    cabeza("0000001", "000100000001", "FA", 1000, 700);
    bool impreso = false;
    const QStringList lineas = listo(pedido(), impreso);
    ASSERT_TRUE(impreso);
    const QStringList comprobantes = deProveedor(lineas, "30 ");
    ASSERT_EQ(comprobantes.size(), 1) << lineas.join(QLatin1Char('\n')).toStdString();
    // 1000 in halves at 30 and 60 days with 700 open: 300 paid off the first half.
    EXPECT_EQ(comprobantes.first(), QStringLiteral("30 010126 0001-00000001 L 010126        "
                                                   "200,00           500,00"));
    // The supplier's heading pads the name to 30 characters before the telephone.
    EXPECT_TRUE(lineas.contains(QStringLiteral("0000001 ") +
                                QStringLiteral("PROVEEDOR 0000001").leftJustified(30) +
                                QStringLiteral(" Tel.: 4444-5555")));
    EXPECT_EQ(deProveedor(lineas, " TOTAL GENERAL").size(), 1);
    // The leading space tells this summary line from the supplier's heading, which starts directly
    // with the number.
    EXPECT_EQ(deProveedor(lineas, " 0000001 PROVEEDOR 0000001").size(), 1);
}

TEST_P(ProyeccionDeProveedores, CadaInstalacionRotulaElComprobanteASuManera)
{
    cabeza("0000001", "000100000001", "FA", 1000, 700);
    // Links the voucher to number 00001234. The TOLV layout prints its last six digits, 001234,
    // where the others print the issue date.
    ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,NROCOMP,CODCOMP) VALUES "
                           "('0000001','00001234',1,'000100000001','FA')"));
    // Builds a whole expected row. The widths 32 + 14 and 33 + 13 both end the first amount at
    // column 46: the VORP row shows a two-letter code instead of the one-letter mark, and its
    // first amount gives up that character.
    const auto linea = [](const QString &rotulo, int ancho, int primera) -> QString {
        return rotulo.leftJustified(ancho) + QStringLiteral("200,00").rightJustified(primera) +
               QLatin1Char(' ') + QStringLiteral("500,00").rightJustified(16);
    };
    const struct
    {
        const char *instalacion;
        QString comprobante, titulos;
    } casos[] = {
        {"", linea(QStringLiteral("30 010126 0001-00000001 L 010126"), 32, 14),
         QStringLiteral("CC F.Emi. Comprobante   M F.Vto.")},
        {"KOSP", linea(QStringLiteral("FA 010126 0001-00000001 L 010126"), 32, 14),
         QStringLiteral("CM F.Emis Comprobante   M F.Vto.")},
        {"TOLV", linea(QStringLiteral("30 001234 0001-00000001 L 010126"), 32, 14),
         QStringLiteral("CM N.OPT  Comprobante   M F.Vto.")},
        {"VORP", linea(QStringLiteral("30 010126 0001-00000001 FA 010126"), 33, 13),
         QStringLiteral("CC F.Emi. Comprobante   CM F.Vto.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.instalacion);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        // VORP lists the codes chosen; the others list every code.
        PP::Pedido p = pedido();
        p.codigos = QStringList{QStringLiteral("FA")};
        bool impreso = false;
        const QStringList lineas = listo(p, impreso);
        ASSERT_TRUE(impreso);
        const QString todo = lineas.join(QLatin1Char('\n'));
        EXPECT_TRUE(lineas.contains(c.comprobante)) << todo.toStdString();
        // The heading must open exactly one line. It is escaped because its dots would otherwise
        // match any character.
        EXPECT_EQ(lineas
                      .filter(QRegularExpression(QLatin1Char('^') +
                                                 QRegularExpression::escape(c.titulos)))
                      .size(),
                  1)
            << todo.toStdString();
    }
}

TEST_P(ProyeccionDeProveedores, SaldosMayoresTiposDeCuentaYConfidencialidad)
{
    // With a minimum of 100, the -150 voucher stays and the 99.99 one goes, so the size of the
    // balance counts and not its sign. The test is made per voucher: supplier 0000001 keeps its
    // other two.
    cabeza("0000001", "000100000001", "FA", -150, -150);
    cabeza("0000001", "000100000002", "FA", 99.99, 99.99);
    cabeza("0000001", "000100000003", "DO", 500, 500);
    cabeza("0000002", "000100000004", "FA", 800, 800);
    // Gives supplier 0000002 level 5. It is left out only in the last case, where the installation
    // is KEMA and the profile ends in 1; the other cases still list it.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET AUXILIAR1='5' WHERE NUMERO='0000002'"));
    const struct
    {
        const char *caso;
        const char *cuentas;
        bool confidencial;
        QStringList numeros; // the vouchers listed
    } casos[] = {
        {"both kinds", "A", false, {"0001-00000001", "0001-00000003", "0001-00000004"}},
        {"current account", "C", false, {"0001-00000001", "0001-00000004"}},
        {"documented", "D", false, {"0001-00000003"}},
        {"a user below the supplier's level", "A", true, {"0001-00000001", "0001-00000003"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        PP::Pedido p = pedido();
        p.cuentas = QLatin1String(c.cuentas);
        p.saldosMayores = 100;
        DatosGenerales.NMOD = c.confidencial ? QStringLiteral("KEMA") : QString();
        PerfilUsuario = c.confidencial ? QStringLiteral("NNNNNNNN1") : QString();
        bool impreso = false;
        const QStringList lineas = listo(p, impreso);
        ASSERT_TRUE(impreso);
        QStringList listados;
        // Numbers are collected in the order they are printed, so the comparison also checks the
        // order of the rows and that each voucher appears once.
        for (const QString &l : lineas)
            for (const char *n :
                 {"0001-00000001", "0001-00000002", "0001-00000003", "0001-00000004"})
                if (l.contains(QLatin1String(n)))
                    listados << QLatin1String(n);
        EXPECT_EQ(listados, c.numeros) << lineas.join(QLatin1Char('\n')).toStdString();
        // A hidden supplier must leave no trace of its name in headings or totals either. It is
        // also absent under "D", because its one voucher is not documented.
        EXPECT_EQ(lineas.join(QLatin1Char('\n')).contains(QStringLiteral("PROVEEDOR 0000002")),
                  !c.confidencial && QLatin1String(c.cuentas) != QLatin1String("D"));
    }
}

// The name and grouping bounds hold values of their columns' whole width.
TEST_P(ProyeccionDeProveedores, LosRangosDeNombreYAgrupacionUsanTodoElAnchoDeLaColumna)
{
    cabeza("0000001", "000100000001", "FA", 1000, 700);
    cabeza("0000002", "000100000002", "FA", 1000, 700);
    // The two names, like the two groupings, differ only in their last character. A bound cut
    // short would stop telling them apart, and a shortened upper bound would even sort before the
    // full value and drop it.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET RAZONSOC='PROVEEDOR 0000001 DE NOMBRE MUY LARGO',"
                           "AGRUPA='GRUPO12345' WHERE NUMERO='0000001'"));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET RAZONSOC='PROVEEDOR 0000001 DE NOMBRE MUY LARGP',"
                           "AGRUPA='GRUPO12346' WHERE NUMERO='0000002'"));
    const struct
    {
        const char *caso;
        // Pointers to members let one loop fill either the name bounds or the grouping bounds of
        // the request.
        QString PP::Pedido::*desde, PP::Pedido::*hasta;
        const char *de, *a;
        QStringList numeros; // the vouchers listed
    } casos[] = {
        {"one name",
         &PP::Pedido::nombreDesde,
         &PP::Pedido::nombreHasta,
         "PROVEEDOR 0000001 DE NOMBRE MUY LARGO",
         "PROVEEDOR 0000001 DE NOMBRE MUY LARGO",
         {"0001-00000001"}},
        {"two names",
         &PP::Pedido::nombreDesde,
         &PP::Pedido::nombreHasta,
         "PROVEEDOR 0000001 DE NOMBRE MUY LARGO",
         "PROVEEDOR 0000001 DE NOMBRE MUY LARGP",
         {"0001-00000001", "0001-00000002"}},
        {"one grouping",
         &PP::Pedido::agrupaDesde,
         &PP::Pedido::agrupaHasta,
         "GRUPO12345",
         "GRUPO12345",
         {"0001-00000001"}},
        {"two groupings",
         &PP::Pedido::agrupaDesde,
         &PP::Pedido::agrupaHasta,
         "GRUPO12345",
         "GRUPO12346",
         {"0001-00000001", "0001-00000002"}},
        {"an open upper bound",
         &PP::Pedido::agrupaDesde,
         &PP::Pedido::agrupaHasta,
         "GRUPO12346",
         "",
         {"0001-00000002"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        PP::Pedido p = pedido();
        // Member access binds before the pointer-to-member operator, so this reads as
        // p.*(c.desde).
        p.*c.desde = QLatin1String(c.de);
        p.*c.hasta = QLatin1String(c.a);
        bool impreso = false;
        const QStringList lineas = listo(p, impreso);
        ASSERT_TRUE(impreso);
        QStringList listados;
        for (const QString &l : lineas)
            for (const char *n : {"0001-00000001", "0001-00000002"})
                if (l.contains(QLatin1String(n)))
                    listados << QLatin1String(n);
        EXPECT_EQ(listados, c.numeros) << lineas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(ProyeccionDeProveedores, SinComprobantesQueCalifiquenNoHaySalida)
{
    cabeza("0000001", "000100000001", "FA", 50, 50);
    PP::Pedido p = pedido();
    p.saldosMayores = 100;
    // Starts as true so that the false checked below has to come from Imprimo.
    bool impreso = true;
    EXPECT_TRUE(listo(p, impreso).isEmpty());
    EXPECT_FALSE(impreso);
}

// Supplies the engines as parameters; the TEST_P bodies above run once for each of them.
TMOX_MOTORES_DE_PRUEBA(ProyeccionDeProveedores);

} // namespace
