// The statement letters of both sides on each engine: the letter head on every page, the
// balance carried at the foot of a printed page and under the next page's header, the raw
// printer's control codes byte for byte, each letter on its own pages, the levels that leave
// out the movements, and the lines per page kept for the next run.

#include "CuentasDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "RutinasImpresionListado.h"

#include <QRegularExpression>

namespace {

class CartaCtaCte : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Direccion = QStringLiteral("San Martín 100");
        DatosGenerales.Cp = QStringLiteral("5000");
        DatosGenerales.Localidad = QStringLiteral("Córdoba");
        DatosGenerales.Provincia = QStringLiteral("Provincia de Córdoba");
        DatosGenerales.Telefonos = QStringLiteral("351-4444444");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        cliente("0000001", "Cliente Uno");
        cliente("0000002", "Cliente Dos");
        m_pedido.tipo = QStringLiteral("R");
        m_pedido.condicion = QStringLiteral("1");
        m_pedido.lineas = 30;
    }
    // `n` vouchers of the customer in March, of 10 each; `alterno` makes every second one a
    // credit of 10, so that the balance carried comes back to 0.
    void vales(const char *cliente, int n, bool alterno = false)
    {
        for (int i = 0; i < n; ++i) {
            const QByteArray cabeza =
                QByteArray(cliente).right(2) + QByteArray::number(i + 1).rightJustified(10, '0');
            const bool credito = alterno && i % 2 == 1;
            cli({cliente, cabeza.constData(), credito ? "RC" : "FA", "", "",
                 QDate(2026, 3, 1).addDays(i % 28), 10, credito ? -10.0 : 10.0});
        }
    }
    // The letter printed on the raw printer, as its port received it.
    QByteArray enImpresora(const PedidoCuentas &p)
    {
        const QString puerto = definoMatricialEnPuerto();
        ExtremoDelPuerto extremo(puerto);
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("01");
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        EXPECT_FALSE(r.Cancelado);
        EXPECT_TRUE(LadoListado::ListoCuentaCorriente(r, p, [] { return false; }));
        return extremo.recibido();
    }
};

// The balance a TRANSPORTE line carries.
QString Transporte(const QString &linea)
{
    return linea.mid(99).trimmed();
}

TEST_P(CartaCtaCte, ALetterOverThreePagesCarriesItsBalanceAtTheFootAndUnderTheHeader)
{
    // Three movements on the first page, four on the second, three and the closing on the last.
    vales("0000001", 10);
    const QByteArray bytes = enImpresora(m_pedido);
    // Windows-1252 and CR LF.
    EXPECT_TRUE(bytes.contains("San Mart\xedn 100\r\n"));
    EXPECT_FALSE(bytes.contains(QByteArray("\xc3\xad")));
    EXPECT_FALSE(QByteArray(bytes).replace("\r\n", "").contains('\n'));
    // The normal print before the letter head of every page and before the closing, the
    // compressed one before the movements' header.
    EXPECT_EQ(bytes.count("\x12"
                          "Ferreteria del Sur\r\n"),
              3);
    EXPECT_EQ(bytes.count("\x1b\x0f\r\nNro. Interno Comprobante    Fec.Emi.   "), 3);
    EXPECT_EQ(bytes.count("\x12Sin otro particular, lo(s) saludamos muy atentamente.\r\n"), 1);
    const QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.filter(QStringLiteral("Sr(es): Cliente Uno")).size(), 3);
    EXPECT_EQ(l.filter(QStringLiteral("DE NUESTRA CONSIDERACION :")).size(), 1)
        << "the courtesy opening on the first page only";
    EXPECT_TRUE(l.contains(QString(59, u' ') + QStringLiteral("Córdoba, 17/12/2026")))
        << "the place and date end at column 78";
    EXPECT_EQ(l.filter(QString(56, u' ') + QStringLiteral("Cliente Nro.: 0000001")).size(), 3);
    // Each TRANSPORTE at a page's foot comes again under the next page's header, carrying the
    // balances of the movements printed before it.
    static const QRegularExpression movimiento(QStringLiteral("^\\d{12} "));
    QStringList transportes;
    double suma = 0;
    QStringList sumas;
    for (const QString &linea : l) {
        if (linea.contains(QStringLiteral("  TRANSPORTE ==>   "))) {
            transportes << Transporte(linea);
            sumas << QString::number(suma, 'f', 2).replace(u'.', u',');
        } else if (movimiento.match(linea).hasMatch()) {
            suma += 10;
        }
    }
    ASSERT_EQ(transportes.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(transportes[0], transportes[1]);
    EXPECT_EQ(transportes[2], transportes[3]);
    EXPECT_EQ(transportes[0], sumas[0]);
    EXPECT_EQ(transportes[2], sumas[2]);
    EXPECT_EQ(l.value(int(l.indexOf(QRegularExpression(QStringLiteral(".*T O T A L.*"))))),
              QString(80, u' ') + QStringLiteral("  T O T A L  ==>           100,00"));
}

TEST_P(CartaCtaCte, AContinuationPageCarriesItsBalanceEvenWhenItIsZero)
{
    vales("0000001", 20, true);
    vales("0000002", 2);
    bool impreso = false;
    const QStringList l = listo(m_pedido, impreso).value_or(QStringList());
    ASSERT_TRUE(impreso);
    const int paginasUno = int(l.filter(QStringLiteral("Sr(es): Cliente Uno")).size());
    ASSERT_GE(paginasUno, 2);
    EXPECT_EQ(l.filter(QStringLiteral("  TRANSPORTE ==>   ")).size(), paginasUno - 1)
        << "under every continuation page's header";
    EXPECT_EQ(l.filter(QStringLiteral("DE NUESTRA CONSIDERACION :")).size(), 2)
        << "once for each letter";
    // The second letter begins a page of its own, with its opening.
    const qsizetype dos = l.indexOf(QStringLiteral("Sr(es): Cliente Dos"));
    ASSERT_GT(dos, 0);
    EXPECT_EQ(l.value(dos + 5), QStringLiteral("DE NUESTRA CONSIDERACION :"));
    EXPECT_EQ(l.filter(QStringLiteral("TOTAL GENERAL")).size(), 0) << "a letter has none";
}

TEST_P(CartaCtaCte, TheLevelLeavesOutTheMovementsOrTheWholeLetter)
{
    vales("0000001", 3);
    vales("0000002", 2);
    struct Caso
    {
        int nivel;
        int movimientos, totales;
    };
    for (const Caso &c : {Caso{1, 5, 2}, Caso{2, 0, 2}}) {
        SCOPED_TRACE(c.nivel);
        PedidoCuentas p = m_pedido;
        p.nivel = c.nivel;
        const QStringList l = lineas(p);
        EXPECT_EQ(int(l.filter(QRegularExpression(QStringLiteral("^\\d{12} "))).size()),
                  c.movimientos);
        EXPECT_EQ(l.filter(QStringLiteral("  T O T A L  ==>   ")).size(), c.totales);
        EXPECT_EQ(l.filter(QStringLiteral("Sin otro particular")).size(), c.totales);
    }
    PedidoCuentas p = m_pedido;
    p.nivel = 3;
    bool impreso = true;
    EXPECT_FALSE(listo(p, impreso).has_value()) << "nothing of a letter is printed";
}

TEST_P(CartaCtaCte, TheLetterByDateOpensWithTheBalanceBeforeThePeriod)
{
    cli({"0000001", "000100000001", "FA", "", "", QDate(2026, 2, 10), 80, 80});
    cli({"0000001", "000100000002", "FA", "", "", QDate(2026, 3, 10), 20, 20});
    // Annulled vouchers are not in a letter.
    cli({"0000001", "000100000003", "FA", "", "", QDate(2026, 3, 11), 99, 0, "L", 0, 0, 1, "01",
         QDate(2026, 3, 12)});
    PedidoCuentas p = m_pedido;
    p.forma = QStringLiteral("F");
    const QStringList l = lineas(p);
    EXPECT_EQ(l.value(l.indexOf(QRegularExpression(QStringLiteral(".*Saldo Anterior.*")))),
              QString(79, u' ') + QStringLiteral(" Saldo Anterior ==>          80,00"));
    EXPECT_EQ(l.value(l.indexOf(QRegularExpression(QStringLiteral("^10/03/2026 .*")))),
              QStringLiteral("10/03/2026 000100000002 0001-00000002 10/04/2026 Factura       "
                             "         20,00") +
                  QString(4 + 14 + 4, u' ') + QStringLiteral("        100,00"));
    EXPECT_EQ(l.filter(QStringLiteral("000100000003")).size(), 0);
    EXPECT_EQ(l.value(l.indexOf(QRegularExpression(QStringLiteral(".*Saldo Actual.*")))),
              QString(80, u' ') + QStringLiteral("Saldo Actual ==>           100,00"));
    EXPECT_TRUE(l.contains(QStringLiteral(" Fec.Emi.  Nro. Interno Comprobante    Fec.Vto.  "
                                          "Descripcion    IMPORTE Pesos   IMPORTE Dolares       "
                                          "SALDO Pesos     SALDO Dolares")));
}

TEST_P(CartaCtaCte, TheLinesPerPageAreStoredAloneInTheirRow)
{
    const QString otros =
        FilaCodificada({{1, QStringLiteral("ALFA")}, {38, QStringLiteral("NUME")}});
    filaTablas(QStringLiteral("SI00102"), otros);
    for (const auto &[lineas, guardado] : {std::pair{48, "48"}, std::pair{150, "99"}}) {
        ASSERT_TRUE(LadoListado::GuardoLineasCarta(lineas));
        QString esperado = otros;
        esperado.replace(35, 2, QLatin1String(guardado));
        EXPECT_EQ(funcionTablas(QStringLiteral("SI00102")).leftJustified(100), esperado)
            << "the rest of the row is kept";
    }
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI00102'"));
    ASSERT_TRUE(LadoListado::GuardoLineasCarta(40));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00102")).mid(35, 2), QStringLiteral("40"));
}

TMOX_MOTORES_DE_PRUEBA(CartaCtaCte);

} // namespace
