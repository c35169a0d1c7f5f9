// The work behind the fund movement window on each engine: the header step with its counter,
// the totals and the acceptance read from the stored lines, the line checks (values,
// chequebooks), each line written with its value in one transaction, the deletions and the
// selection of portfolio values for a deposit.

#include "Auditoria.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "ControlMovimientos.h"
#include "DatosGenerales.h"
#include "MovimientoFondos.h"
#include "PerfilUsuario.h"
#include "PruebaMovimientos.h"
#include "RegistroListado.h"
#include "RenglonFondos.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "TablasBusquedas.h"

#include <QFile>

#include <vector>

#include <gtest/gtest.h>

namespace {

using MovimientoFondos::Clave;
using RenglonFondos::Campo;

// The header's text as the window shows it once the header step has written it.
MovimientoFondos::Texto enProceso()
{
    return {QString::fromLatin1(MovimientoFondos::kEnProceso), {}};
}

// The company's transaction switch off, as a base ini may have it, while it lives.
struct SinTransacciones
{
    SinTransacciones()
    {
        RutinasBaseDatos::Base().TRANSACCIONES = false;
        ConexionGestion->Transacciones = false;
    }
    ~SinTransacciones()
    {
        RutinasBaseDatos::Base().TRANSACCIONES = true;
        ConexionGestion->Transacciones = true;
    }
    SinTransacciones(const SinTransacciones &) = delete;
    SinTransacciones &operator=(const SinTransacciones &) = delete;
};

class RenglonesDeFondos : public PruebaMovimientos
{
protected:
    // A line read for modification with its value number.
    static RenglonFondos::Leido leidoCon(const QString &numero)
    {
        RenglonFondos::Leido l;
        l.nroValor = numero;
        return l;
    }
};

TEST_P(RenglonesDeFondos, LaCabeceraTomaElNumeroPropuestoYQuedaConSuMarca)
{
    EXPECT_EQ(MovimientoFondos::ProponoNumero(QStringLiteral("OP"), QStringLiteral("1")),
              QStringLiteral("00000001"))
        << "a branch without a numbering row starts at one";
    filaTablas(QStringLiteral("SI091OP0001"), funcionCon({{1, QStringLiteral("00000041")}}));
    const QString propuesto =
        MovimientoFondos::ProponoNumero(QStringLiteral("OP"), QStringLiteral("0001"));
    EXPECT_EQ(propuesto, QStringLiteral("00000042"));

    Clave clave{kDiaRenglones, QStringLiteral("OP"), QStringLiteral("1"), QStringLiteral("42"),
                QStringLiteral("F")};
    ASSERT_EQ(MovimientoFondos::GraboCabecera(clave, propuesto),
              MovimientoFondos::Cabecera::Grabada);
    EXPECT_EQ(clave.casa, QStringLiteral("0001"));
    EXPECT_EQ(clave.numero, QStringLiteral("00000042"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091OP0001")).left(8), QStringLiteral("00000042"));
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC WHERE NUMERO = '00000042'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
    EXPECT_EQ(campo(QStringLiteral("SELECT ORIGMOV FROM MOVFDOSC WHERE NUMERO = '00000042'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("MF"));

    // The same key again is refused; a number typed by hand leaves the counter alone.
    Clave otra = clave;
    EXPECT_EQ(MovimientoFondos::GraboCabecera(otra, QStringLiteral("00000042")),
              MovimientoFondos::Cabecera::Existente);
    EXPECT_EQ(mensajes().back(), QStringLiteral("Ya existe un Movimiento con esa numeración."));
    Clave aMano{kDiaRenglones, QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("77"),
                QStringLiteral("F")};
    EXPECT_EQ(MovimientoFondos::GraboCabecera(aMano, QStringLiteral("00000043")),
              MovimientoFondos::Cabecera::Grabada);
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091OP0001")).left(8), QStringLiteral("00000042"));
}

TEST_P(RenglonesDeFondos, LaCabeceraIncompletaDiceQueFaltaEnOrden)
{
    struct Caso
    {
        QString casa, numero, letra;
        MovimientoFondos::Cabecera resultado;
        const char *mensaje;
    };
    const Caso casos[] = {
        {QStringLiteral(" "), QString(), QString(), MovimientoFondos::Cabecera::FaltaCasa,
         "Falta Número de Casa."},
        {QStringLiteral("1"), QString(), QString(), MovimientoFondos::Cabecera::FaltaLetra,
         "Falta Letra."},
        {QStringLiteral("1"), QStringLiteral(" "), QStringLiteral("F"),
         MovimientoFondos::Cabecera::FaltaNumero, "Falta Número de Comprobante."},
    };
    for (const Caso &c : casos) {
        Clave clave{kDiaRenglones, QStringLiteral("OP"), c.casa, c.numero, c.letra};
        EXPECT_EQ(MovimientoFondos::GraboCabecera(clave, {}), c.resultado) << c.mensaje;
        EXPECT_EQ(mensajes().back(), QString::fromUtf8(c.mensaje));
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 0);
}

TEST_P(RenglonesDeFondos, UnContadorQueNoSePuedeTomarNoGrabaLaCabecera)
{
    // The counter has issued its last number: the proposal cannot be taken.
    filaTablas(QStringLiteral("SI091OP0001"), funcionCon({{1, QStringLiteral("99999999")}}));
    // Nor is a ninth digit proposed: the eight-digit number field would keep "10000000".
    EXPECT_TRUE(
        MovimientoFondos::ProponoNumero(QStringLiteral("OP"), QStringLiteral("0001")).isEmpty());
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral(
                              "El número 99999999 no tiene siguiente en sus 8 cifras.")});
    Clave clave{kDiaRenglones, QStringLiteral("OP"), QStringLiteral("0001"),
                QStringLiteral("99999999"), QStringLiteral("F")};
    EXPECT_EQ(MovimientoFondos::GraboCabecera(clave, QStringLiteral("99999999")),
              MovimientoFondos::Cabecera::Fallo);
    EXPECT_TRUE(mensajes().contains(QStringLiteral(
        "No se pudo actualizar la numeración del comprobante: el movimiento no se grabó.")));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 0);
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091OP0001")).left(8), QStringLiteral("99999999"));
}

TEST_P(RenglonesDeFondos, ElNumeroDeRenglonSigueAlMayor)
{
    cabecera(m_clave);
    EXPECT_EQ(RenglonFondos::ProximoRenglon(m_clave), QStringLiteral("0001"));
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, efectivo(QStringLiteral("0009"), 5, "D"),
                                      QStringLiteral("N"), {}));
    EXPECT_EQ(RenglonFondos::ProximoRenglon(m_clave), QStringLiteral("0010"));
    EXPECT_EQ(RenglonFondos::CompletoRenglon(QStringLiteral("7")), QStringLiteral("0007"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // Four digits end at 9999: the last line can be written, and then no number is proposed.
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, efectivo(QStringLiteral("9999"), 5, "H"),
                                      QStringLiteral("N"), {}));
    EXPECT_TRUE(RenglonFondos::ProximoRenglon(m_clave).isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El movimiento no admite más renglones."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Movimientos de Fondos"));
}

TEST_P(RenglonesDeFondos, LosTotalesSiguenAlRenglonYSeLeenDeLosGrabados)
{
    MovimientoFondos::Totales t;
    t.Sumo(false, QStringLiteral("H"), 100, 0);
    EXPECT_EQ(t.saldoML, -100);
    EXPECT_EQ(t.creditos, 100);
    EXPECT_EQ(t.debitos, 0);
    t.Sumo(true, QStringLiteral("H"), 100, 0);
    EXPECT_EQ(t.saldoML, 0);
    EXPECT_EQ(t.creditos, 0);

    cabecera(m_clave);
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, efectivo(QStringLiteral("0001"), 100.10, "H"),
                                      QStringLiteral("N"), {}));
    Datos banco = efectivo(QStringLiteral("0002"), 60, "D");
    banco.cuenta = QStringLiteral("CONTRA");
    banco.extranjero = 3;
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, banco, QStringLiteral("N"), {}));
    const MovimientoFondos::Totales g = MovimientoFondos::TotalesDe(m_clave);
    EXPECT_DOUBLE_EQ(g.saldoML, -40.10);
    EXPECT_DOUBLE_EQ(g.saldoME, 3);
    EXPECT_DOUBLE_EQ(g.debitos, 60);
    EXPECT_DOUBLE_EQ(g.creditos, 100.10);
}

TEST_P(RenglonesDeFondos, ElMovimientoSeAceptaSoloBalanceadoEnAmbasMonedas)
{
    cabecera(m_clave);
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, efectivo(QStringLiteral("0001"), 100, "H"),
                                      QStringLiteral("N"), {}));
    Datos otro = efectivo(QStringLiteral("0002"), 100, "D");
    otro.cuenta = QStringLiteral("CONTRA");
    otro.extranjero = 1;
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, otro, QStringLiteral("N"), {}));
    EXPECT_EQ(MovimientoFondos::AceptoMovimiento(m_clave, enProceso(), {QStringLiteral("Pago"), {}},
                                                 QStringLiteral("N")),
              MovimientoFondos::Aceptacion::NoBalancea)
        << "0,00 in local currency but not in foreign";
    EXPECT_EQ(mensajes().back(), QStringLiteral("El Movimiento No Balancea."));

    otro.extranjero = 0;
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, otro, QStringLiteral("M"), {}));
    EXPECT_EQ(MovimientoFondos::AceptoMovimiento(
                  m_clave, enProceso(), {QStringLiteral("Pago a proveedor"), QStringLiteral("001")},
                  QStringLiteral("N")),
              MovimientoFondos::Aceptacion::Aceptada);
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC")).toString().trimmed(),
              QStringLiteral("Pago a proveedor"));
    EXPECT_EQ(campo(QStringLiteral("SELECT COD FROM MOVFDOSC")).toString().trimmed(),
              QStringLiteral("001"));
    EXPECT_TRUE(campo(QStringLiteral("SELECT USRMODI FROM MOVFDOSC")).toString().isEmpty())
        << "the final text is no modification";
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'MF' AND "
                                   "OPERACION = 'N' AND TABLA = 'MOVFDOSC' AND CLAVE = ?"),
                    {QStringLiteral("20260302OP000100000001F")}),
              1);
}

TEST_P(RenglonesDeFondos, UnMovimientoSinRenglonesBalanceaYGuardaSuTexto)
{
    cabecera(m_clave);
    EXPECT_EQ(MovimientoFondos::AceptoMovimiento(m_clave, enProceso(), {QStringLiteral("Nada"), {}},
                                                 QStringLiteral("N")),
              MovimientoFondos::Aceptacion::Aceptada);
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC")).toString().trimmed(),
              QStringLiteral("Nada"));
}

TEST_P(RenglonesDeFondos, ElTercerValorQueFallaNoDejaNiRenglonNiValor)
{
    // Even where the base ini turns transactions off, a line and its value go together.
    const SinTransacciones sin;
    cabecera(m_clave);
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, cheque(QStringLiteral("0001"), "00000001", 100),
                                      QStringLiteral("N"), {}));
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, cheque(QStringLiteral("0002"), "00000002", 50),
                                      QStringLiteral("N"), {}));
    EXPECT_EQ(estadoDe(QStringLiteral("00000002")), QStringLiteral("C"));
    // Another workstation stores the third cheque's key between the check and the write.
    valor(QStringLiteral("00000003"), QStringLiteral("C"), 999);
    EXPECT_FALSE(RenglonFondos::Grabar(m_clave, cheque(QStringLiteral("0003"), "00000003", 25),
                                       QStringLiteral("N"), {}));

    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 2);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE RNG = '0003'")), 0);
    EXPECT_EQ(
        campo(QStringLiteral("SELECT IMPLOCAL FROM VALOR WHERE NROVALOR = '00000003'")).toDouble(),
        999)
        << "the other workstation's value is untouched";
    const MovimientoFondos::Totales t = MovimientoFondos::TotalesDe(m_clave);
    EXPECT_DOUBLE_EQ(t.debitos, 150);
    EXPECT_DOUBLE_EQ(t.saldoML, 150);
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC")).toString().trimmed(),
              QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
    EXPECT_EQ(MovimientoFondos::AceptoMovimiento(
                  m_clave, enProceso(), {QStringLiteral("Cheques"), {}}, QStringLiteral("N")),
              MovimientoFondos::Aceptacion::NoBalancea);

    // The integrity check sees the movement as it stands.
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = m_dir.filePath(QStringLiteral("control.txt"));
    r.Fecha = QStringLiteral("02/03/2026");
    RutinasImpresion::AbroListado(r);
    ControlMovimientos::Imprimo(
        r, {}, [] { return false; }, QStringLiteral("Control"));
    QFile f(r.Ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QStringLiteral("NO BALANCEA")), 1);
}

TEST_P(RenglonesDeFondos, UnaModificacionQueFallaConservaElRenglonYSuValor)
{
    const SinTransacciones sin;
    cabecera(m_clave);
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, cheque(QStringLiteral("0001"), "00000001", 100),
                                      QStringLiteral("N"), {}));
    valor(QStringLiteral("00000005"), QStringLiteral("C"), 5);
    // The old value is undone, then the new number's value cannot be created.
    EXPECT_FALSE(RenglonFondos::Grabar(m_clave, cheque(QStringLiteral("0001"), "00000005", 70),
                                       QStringLiteral("M"), leidoCon(QStringLiteral("00000001"))));
    EXPECT_EQ(campo(QStringLiteral("SELECT NROCOMP FROM MOVFDOSI")).toString().trimmed(),
              QStringLiteral("00000001"));
    EXPECT_EQ(campo(QStringLiteral("SELECT IMPLOCAL FROM MOVFDOSI")).toDouble(), 100);
    EXPECT_EQ(estadoDe(QStringLiteral("00000001")), QStringLiteral("C"));
    EXPECT_EQ(
        campo(QStringLiteral("SELECT IMPLOCAL FROM VALOR WHERE NROVALOR = '00000001'")).toDouble(),
        100);

    // The same change to a free number moves the value with the line.
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, cheque(QStringLiteral("0001"), "00000006", 70),
                                      QStringLiteral("M"), leidoCon(QStringLiteral("00000001"))));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE NROVALOR = '00000001'")), 0);
    EXPECT_EQ(
        campo(QStringLiteral("SELECT IMPLOCAL FROM VALOR WHERE NROVALOR = '00000006'")).toDouble(),
        70);
}

TEST_P(RenglonesDeFondos, CadaCampoDelRenglonVaASuColumna)
{
    cuenta(QStringLiteral("TAR"), QStringLiteral("T"));
    inserto(QStringLiteral("UPDATE PLANCTAS SET CTAEFE = 'S' WHERE NROCUENTA = 'TAR'"), {});
    filaTablas(QStringLiteral("SI341TJ"), funcionCon({{1, QStringLiteral("Tarjetas")},
                                                      {16, QStringLiteral("C")},
                                                      {18, QStringLiteral("T")}}));
    cabecera(m_clave);
    // A card coupon: the instalments go to their column, the cash-flow code is written.
    Datos tarjeta = cheque(QStringLiteral("0001"), "00000001", 30, QStringLiteral("TAR"),
                           QStringLiteral("D"), QStringLiteral("TJ"));
    tarjeta.clearingCuotas = QStringLiteral("03");
    tarjeta.codEfe = QStringLiteral("101");
    tarjeta.autoriz = QStringLiteral("123456");
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, tarjeta, QStringLiteral("N"), {}));
    // A cash credit: the clearing column, no cash-flow code on an account without it.
    Datos caja = efectivo(QStringLiteral("0002"), 30, QStringLiteral("H"));
    caja.clearingCuotas = QStringLiteral("05");
    caja.codEfe = QStringLiteral("101");
    caja.concepto = QStringLiteral("Cobro");
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, caja, QStringLiteral("N"), {}));
    const auto fila = [&](const char *rng) {
        const Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT CANTCUOTAS, CLEARING, CODEFE, AUTORIZ, IMPSLOCAL, CONCEPTO, "
                           "USUARIO FROM MOVFDOSI WHERE RNG = ?"),
            {QString::fromLatin1(rng)});
        QStringList c;
        for (int i = 0; i < 7; ++i)
            c << rst.Fields(i).toString().trimmed();
        return c;
    };
    // The creating user is the one logged in on the connection, stamped by the record.
    const QString usuario = ConexionGestion->AppUserLoggin;
    EXPECT_EQ(fila("0001"), (QStringList{"03", "", "101", "123456", "30", "", usuario}));
    EXPECT_EQ(fila("0002"), (QStringList{"", "05", "", "", "-30", "Cobro", usuario}));

    // A modification keeps the reconciliation as read and the line's creator.
    RenglonFondos::Leido leido;
    leido.fechaConciliacion = QDate(2026, 3, 31);
    caja.local = 35;
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, caja, QStringLiteral("M"), leido));
    EXPECT_EQ(fila("0002"), (QStringList{"", "05", "", "", "-35", "Cobro", usuario}));
    EXPECT_EQ(campo(QStringLiteral("SELECT FECCONCIL FROM MOVFDOSI WHERE RNG = '0002'")).toDate(),
              QDate(2026, 3, 31));
}

TEST_P(RenglonesDeFondos, ElRenglonAuditaSoloLosCamposQueCambioConSusSellos)
{
    // The company keeps what each audited operation changed.
    struct ConDetalles
    {
        const bool antes = DatosGenerales.DatosAudit;
        ConDetalles() { DatosGenerales.DatosAudit = true; }
        ~ConDetalles() { DatosGenerales.DatosAudit = antes; }
        ConDetalles(const ConDetalles &) = delete;
        ConDetalles &operator=(const ConDetalles &) = delete;
    } conDetalles;
    cabecera(m_clave);
    // The line's life: created from a cleared record, so only the columns given a value are told,
    // from blank; then its amount changed, read as the window reads it, so the change stamps are
    // told and the creation, kept as read, is not. Names in the table's order.
    struct Caso
    {
        const char *modo;
        double importe;
        QStringList nombres;
        std::vector<const char *> cambios;
    };
    const Caso casos[] = {
        {"N",
         100,
         {"FECHA", "CODIGO", "CASA", "NUMERO", "LETRA", "RNG", "CUENTA", "DH", "IMPLOCAL",
          "IMPSLOCAL", "CODCOMP", "SUCCOMP", "NROCOMP", "FECEMISION", "FVTO", "FECMODI", "USUARIO",
          "FECALTA", "USRMODI"},
         {"CUENTA =  - VAL", "IMPLOCAL = 0 - 100", "NROCOMP =  - 00000001", "USUARIO =  - ANA"}},
        {"M",
         70,
         {"IMPLOCAL", "IMPSLOCAL", "FECMODI", "USRMODI"},
         {"IMPLOCAL = 100 - 70", "IMPSLOCAL = 100 - 70", "USRMODI =  - ANA"}},
    };
    for (const Caso &c : casos) {
        const QString modo = QString::fromLatin1(c.modo);
        RenglonFondos::Leido leido;
        if (modo == QLatin1String("M")) {
            ClsMovfdosi guardado;
            guardado.setConexionActiva(*ConexionGestion);
            ASSERT_TRUE(guardado.Leer(m_clave.fecha, m_clave.codigo, m_clave.casa, m_clave.numero,
                                      m_clave.letra, QStringLiteral("0001")));
            leido = leidoCon(guardado.NROCOMP());
            leido.fechaConciliacion = guardado.FECCONCIL();
            leido.fechaAlta = guardado.FECALTA();
            leido.usuarioAlta = guardado.USUARIO();
        }
        ASSERT_TRUE(RenglonFondos::Grabar(
            m_clave, cheque(QStringLiteral("0001"), "00000001", c.importe), modo, leido))
            << c.modo;
        const QString detalles =
            campo(
                QStringLiteral("SELECT DETALLES FROM AUDITA WHERE MENU = 'MF' AND OPERACION = '") +
                modo + QStringLiteral("' AND TABLA = 'MOVFDOSI'"))
                .toString()
                .trimmed();
        QStringList nombres, cambios;
        for (const QString &cambio : detalles.split(QStringLiteral(" ; "))) {
            nombres << cambio.section(QStringLiteral(" = "), 0, 0);
            cambios << cambio;
        }
        EXPECT_EQ(nombres, c.nombres) << c.modo << ": " << detalles.toStdString();
        for (const char *cambio : c.cambios)
            EXPECT_TRUE(cambios.contains(QLatin1String(cambio))) << c.modo << ": " << cambio;
    }
}

TEST_P(RenglonesDeFondos, LaCuentaYSusCentrosSeControlanConSusMensajes)
{
    // The account: asked for, unknown, or one that takes no entries.
    inserto(QStringLiteral("UPDATE PLANCTAS SET IMPUTABLE = 'N' WHERE NROCUENTA = 'CONTRA'"), {});
    const std::pair<const char *, const char *> cuentas[] = {
        {"", "Falta ingresar la Cuenta."},
        {"NOEXISTE", "La Cuenta No Existe."},
        {"CONTRA", "Cuenta No Imputable."},
    };
    for (const auto &[numero, mensaje] : cuentas) {
        dialogos.olvido();
        ClsPlanctas c;
        EXPECT_FALSE(RenglonFondos::ValidoCuenta(c, QString::fromLatin1(numero))) << numero;
        EXPECT_EQ(mensajes(), QStringList{QString::fromUtf8(mensaje)}) << numero;
    }

    // Cost centres of the coded table: the account's mask is a prefix ("?" imposes none), and
    // a typed beginning of a stored code takes that code's name; business areas are not kept
    // there, so any is taken.
    DatosGenerales.ImpProv = QStringLiteral("T");
    filaTablas(QStringLiteral("SI44141001"), QStringLiteral("Ventas mostrador"));
    filaTablas(QStringLiteral("SI44152001"), QStringLiteral("Administracion"));
    inserto(QStringLiteral("UPDATE PLANCTAS SET GENCCOSTO = 'S', CHKCCOSTO = '41' WHERE "
                           "NROCUENTA = 'CAJA'"),
            {});
    inserto(QStringLiteral("UPDATE PLANCTAS SET GENCCOSTO = 'S', CHKCCOSTO = '?1' WHERE "
                           "NROCUENTA = 'BCO1'"),
            {});
    ClsPlanctas caja, banco;
    ASSERT_TRUE(RenglonFondos::ValidoCuenta(caja, QStringLiteral("CAJA")));
    ASSERT_TRUE(RenglonFondos::ValidoCuenta(banco, QStringLiteral("BCO1")));
    struct Caso
    {
        const ClsPlanctas *cuenta;
        const char *codigo;
        bool acepta;
        const char *nombre;  // the name label afterwards
        const char *mensaje; // empty: none
    };
    const Caso casos[] = {
        {&caja, "410", true, "Ventas mostrador", ""},
        {&caja, "52001", false, "41", "El Centro de Costo No Coincide."},
        {&banco, "52001", true, "Administracion", ""},
        {&caja, "4199", false, "", "El Centro de Costo no existe."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.olvido();
        QString codigo = QString::fromLatin1(c.codigo), nombre;
        EXPECT_EQ(RenglonFondos::LeoCCosto(*c.cuenta, codigo, nombre), c.acepta);
        EXPECT_EQ(nombre, QString::fromLatin1(c.nombre));
        EXPECT_EQ(mensajes(),
                  *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
    QString area = QStringLiteral("ZZ9"), nombre;
    EXPECT_TRUE(RenglonFondos::LeoANegoc(caja, area, nombre));
    DatosGenerales.ImpProv.clear();
}

TEST_P(RenglonesDeFondos, ElValorDelRenglonSeControlaPorSuSentido)
{
    valor(QStringLiteral("00000001"), QStringLiteral("C"), 100);
    valor(QStringLiteral("00000002"), QStringLiteral("D"), 100);
    valor(QStringLiteral("00000003"), QStringLiteral("C"), 80, kDiaRenglones.addDays(10));
    struct Caso
    {
        const char *nombre;
        Datos d;
        bool valido;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"received again", cheque("0001", "00000001", 1), false, "El Valor Ya Existe."},
        {"deposit of a cheque in portfolio", cheque("0001", "00000001", 0, "VAL", "H"), true,
         nullptr},
        {"deposit of a deposited cheque", cheque("0001", "00000002", 0, "VAL", "H"), false,
         "Valor Depositado o Entregado."},
        {"deposit of a cheque that is not there", cheque("0001", "00000009", 0, "VAL", "H"), false,
         "El Valor No Existe."},
        {"deposit of a cheque due later", cheque("0001", "00000003", 0, "VAL", "H"), true,
         "Fecha Vto. Posterior a la Fecha del Movimiento."},
        {"value without number", cheque("0001", "00000000", 1), false,
         "Falta la Suc. o el Nro. de Valor."},
    };
    for (const Caso &c : casos) {
        dialogos.olvido();
        Datos d = c.d;
        EXPECT_EQ(valida(d), c.valido) << c.nombre;
        if (c.mensaje != nullptr)
            EXPECT_EQ(mensajes(), QStringList{QString::fromUtf8(c.mensaje)}) << c.nombre;
        else
            EXPECT_TRUE(mensajes().isEmpty()) << c.nombre;
    }
    // A deposit takes the value's data; a line that keeps the number it was read with passes.
    Datos deposito = cheque("0001", "00000003", 0, "VAL", "H");
    deposito.fvto = {};
    valida(deposito);
    EXPECT_EQ(deposito.local, 80);
    EXPECT_EQ(deposito.fvto, kDiaRenglones.addDays(10));
    Datos mismo = cheque("0001", "00000001", 1);
    dialogos.olvido();
    EXPECT_TRUE(valida(mismo, QStringLiteral("00000001")));
}

TEST_P(RenglonesDeFondos, ElChequePropioDebeEstarEnUnaChequeraYNoRepetirse)
{
    // Chequebook of BCO1 from 1001, 50 cheques, valid up to the movement's day.
    filaTablas(QStringLiteral("SI381") + QStringLiteral("BCO1").leftJustified(12) +
                   QStringLiteral("001"),
               funcionCon({{1, QStringLiteral("00001001")},
                           {9, QStringLiteral("0050")},
                           {13, QStringLiteral("01012026")},
                           {22, QStringLiteral("02032026")}}));
    const auto propio = [](const QString &rng, const QString &numero) {
        Datos d = cheque(rng, numero, 10, QStringLiteral("BCO1"), QStringLiteral("H"));
        return d;
    };
    struct Caso
    {
        QString numero;
        Campo campo;
    };
    for (const Caso &c : {Caso{QStringLiteral("00001001"), Campo::Ninguno},
                          Caso{QStringLiteral("00001050"), Campo::Ninguno},
                          Caso{QStringLiteral("00001051"), Campo::NroValor}}) {
        dialogos.olvido();
        Datos d = propio(QStringLiteral("0001"), c.numero);
        EXPECT_EQ(verifico(d), c.campo) << c.numero.toStdString();
    }
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Chequera Inexistente.")});

    // A day after the chequebook's last valid day it holds nothing.
    m_clave.fecha = kDiaRenglones.addDays(1);
    dialogos.olvido();
    Datos tarde = propio(QStringLiteral("0001"), QStringLiteral("00001010"));
    EXPECT_EQ(verifico(tarde), Campo::NroValor);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Chequera Inexistente.")});
    m_clave.fecha = kDiaRenglones;

    // The same cheque on another line is a duplicate; this very line is not.
    cabecera(m_clave);
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, propio(QStringLiteral("0001"), "00001020"),
                                      QStringLiteral("N"), {}));
    Datos igual = propio(QStringLiteral("0001"), QStringLiteral("00001020"));
    EXPECT_EQ(verifico(igual), Campo::Ninguno);
    dialogos.olvido();
    Datos otro = propio(QStringLiteral("0002"), QStringLiteral("00001020"));
    EXPECT_EQ(verifico(otro), Campo::NroValor);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Nro. de Cheque Duplicado.")});
}

TEST_P(RenglonesDeFondos, SinChequerasElChequePropioPasaSalvoDuplicadoConFALP)
{
    cabecera(m_clave);
    const auto propio = [](const QString &rng) {
        return cheque(rng, QStringLiteral("00000777"), 10, QStringLiteral("BCO1"),
                      QStringLiteral("H"));
    };
    ASSERT_TRUE(
        RenglonFondos::Grabar(m_clave, propio(QStringLiteral("0001")), QStringLiteral("N"), {}));
    Datos otro = propio(QStringLiteral("0002"));
    EXPECT_EQ(verifico(otro), Campo::Ninguno);
    DatosGenerales.NMOD = QStringLiteral("FALP");
    EXPECT_EQ(verifico(otro), Campo::NroValor);
}

TEST_P(RenglonesDeFondos, UnRenglonCuyoValorSeDepositoNoSeElimina)
{
    cabecera(m_clave);
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, cheque(QStringLiteral("0001"), "00000001", 100),
                                      QStringLiteral("N"), {}));
    inserto(QStringLiteral("UPDATE VALOR SET CDE = 'D'"), {});
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(RenglonFondos::Eliminar(m_clave, QStringLiteral("0001")));
    EXPECT_EQ(mensajes().back(), QStringLiteral("Valor Depositado o Entregado."));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 1);

    inserto(QStringLiteral("UPDATE VALOR SET CDE = 'C'"), {});
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(RenglonFondos::Eliminar(m_clave, QStringLiteral("0001")));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE OPERACION = 'E' AND "
                                   "TABLA = 'MOVFDOSI'")),
              1);
    EXPECT_FALSE(RenglonFondos::Eliminar(m_clave, QStringLiteral("0001")));
    EXPECT_EQ(mensajes().back(), QStringLiteral("No se pudo leer el renglón."));
}

TEST_P(RenglonesDeFondos, ElUsuarioSinBajasNoEliminaNiAnulaElMovimiento)
{
    cabecera(m_clave);
    ASSERT_TRUE(RenglonFondos::Grabar(m_clave, cheque(QStringLiteral("0001"), "00000001", 100),
                                      QStringLiteral("N"), {}));
    const QString barrado = QStringLiteral("NS").leftJustified(100, QLatin1Char('N'));
    for (const bool anular : {false, true}) {
        EXPECT_EQ(RenglonFondos::BorroMovimiento(m_clave, anular, barrado),
                  RenglonFondos::Todo::Barrado);
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 1);
    }
    // Allowed, annulling keeps the header and takes lines and created values away.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(RenglonFondos::BorroMovimiento(m_clave, true, QString(100, QLatin1Char('N'))),
              RenglonFondos::Todo::Hecho);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 1);
}

class SeleccionDeValores : public PruebaMovimientos
{
protected:
    void SetUp() override
    {
        PruebaMovimientos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_clave.codigo = QStringLiteral("BD");
        cabecera(m_clave);
        for (const char *n : {"00000011", "00000012", "00000013"})
            valor(QString::fromLatin1(n), QStringLiteral("C"), 100);
        for (const char *n : {"00000011", "00000012", "00000013"})
            m_elegidos.append(
                {QStringLiteral("CH"), QStringLiteral("0001"), QString::fromLatin1(n)});
        m_base.cuenta = QStringLiteral("VAL");
        m_base.rng = QStringLiteral("0005");
    }
    RenglonFondos::Seleccion selecciono(const QString &contra = QStringLiteral("CONTRA"),
                                        const QString &codigo = QStringLiteral("DP"))
    {
        return RenglonFondos::SeleccionValores(m_clave, m_base, m_elegidos, contra, codigo);
    }
    QStringList lineas()
    {
        Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT RNG, CUENTA, DH, CODCOMP, NROCOMP, ORIGDEST, CTAASOC FROM "
                           "MOVFDOSI ORDER BY RNG"));
        QStringList l;
        for (; !rst.Eof(); rst.MoveNext()) {
            QStringList c;
            for (int i = 0; i < 7; ++i)
                c << rst.Fields(i).toString().trimmed();
            l << c.join(QLatin1Char(' ')).trimmed();
        }
        return l;
    }

    Datos m_base;
    QList<RenglonFondos::ClaveValor> m_elegidos;
};

TEST_P(SeleccionDeValores, TresChequesConContrapartidaSonSeisRenglones)
{
    const RenglonFondos::Seleccion s = selecciono();
    EXPECT_EQ(s.escritos, 6);
    EXPECT_EQ(s.proximo, QStringLiteral("0011"));
    EXPECT_EQ(lineas(), (QStringList{
                            "0005 VAL H CH 00000011 DEPOSITADO",
                            "0006 CONTRA D DP 00000011 Cliente Siete 0000007",
                            "0007 VAL H CH 00000012 DEPOSITADO",
                            "0008 CONTRA D DP 00000012 Cliente Siete 0000007",
                            "0009 VAL H CH 00000013 DEPOSITADO",
                            "0010 CONTRA D DP 00000013 Cliente Siete 0000007",
                        }));
    for (const char *n : {"00000011", "00000012", "00000013"})
        EXPECT_EQ(estadoDe(QString::fromLatin1(n)), QStringLiteral("D"));
    EXPECT_TRUE(MovimientoFondos::TotalesDe(m_clave).Balancea());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE TABLA = 'MOVFDOSI'")), 6);
}

TEST_P(SeleccionDeValores, SinContrapartidaSonTresYElDepositadoMientrasTantoSeSalta)
{
    inserto(QStringLiteral("UPDATE VALOR SET CDE = 'D' WHERE NROVALOR = '00000012'"), {});
    const RenglonFondos::Seleccion s = selecciono({}, {});
    EXPECT_EQ(s.escritos, 2);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Valor Depositado o Entregado.")});
    EXPECT_EQ(lineas(), (QStringList{"0005 VAL H CH 00000011 DEPOSITADO",
                                     "0006 VAL H CH 00000013 DEPOSITADO"}));
}

TEST_P(SeleccionDeValores, UnaContrapartidaFueraDelPlanVaALaCuentaQueNombraElCodigo)
{
    // The movement code names a contra account the chart does not hold: its lines keep that
    // account, never a blank one, and the integrity check has it to report.
    const RenglonFondos::Seleccion s = selecciono(QStringLiteral("NOHAY"));
    EXPECT_EQ(s.escritos, 6);
    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[1], QStringLiteral("0006 NOHAY D DP 00000011 Cliente Siete 0000007"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE CUENTA = 'NOHAY'")), 3);
}

// The last line numbers of a movement: a selection whose lines end at 9999 is written whole; one
// that needs a number past it is said so and leaves nothing.
TEST_P(SeleccionDeValores, LaUltimaLineaDelMovimientoEsLa9999)
{
    struct Caso
    {
        const char *desde;
        qsizetype valores;
        int escritos;
        const char *proximo;
    };
    const Caso casos[] = {{"9998", 1, 2, ""}, {"9999", 1, 0, "9999"}, {"9998", 2, 0, "9998"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.desde);
        SCOPED_TRACE(c.valores);
        dialogos.olvido();
        m_base.rng = QString::fromLatin1(c.desde);
        const RenglonFondos::Seleccion s =
            RenglonFondos::SeleccionValores(m_clave, m_base, m_elegidos.mid(0, c.valores),
                                            QStringLiteral("CONTRA"), QStringLiteral("DP"));
        EXPECT_EQ(s.escritos, c.escritos);
        EXPECT_EQ(s.deshecha, c.escritos == 0);
        EXPECT_EQ(s.proximo, QString::fromLatin1(c.proximo));
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), c.escritos);
        if (c.escritos == 0)
            EXPECT_EQ(mensajes(),
                      QStringList{QStringLiteral("El movimiento no admite más renglones.")});
        else
            EXPECT_TRUE(mensajes().isEmpty());
        ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
        ejecuto(QStringLiteral("UPDATE VALOR SET CDE = 'C'"));
    }
}

TEST_P(SeleccionDeValores, UnaEscrituraQueFallaDeshaceTodaLaSeleccion)
{
    // The fourth line's key is taken by a line stored meanwhile.
    renglon(kDiaRenglones, QStringLiteral("BD"), QStringLiteral("00000001"), QStringLiteral("0008"),
            QStringLiteral("CAJA"), 1);
    inserto(QStringLiteral("UPDATE MOVFDOSI SET CASA = '0001', LETRA = 'F'"), {});
    const RenglonFondos::Seleccion s = selecciono();
    EXPECT_TRUE(s.deshecha);
    EXPECT_EQ(s.escritos, 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 1);
    for (const char *n : {"00000011", "00000012", "00000013"})
        EXPECT_EQ(estadoDe(QString::fromLatin1(n)), QStringLiteral("C"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE TABLA = 'MOVFDOSI'")), 0);
}

TMOX_MOTORES_DE_PRUEBA(RenglonesDeFondos);
TMOX_MOTORES_DE_PRUEBA(SeleccionDeValores);

} // namespace
