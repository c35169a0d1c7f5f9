// The fund movement window on each engine: browsing by date range, a new movement entered
// header first and line by line, its balance and acceptance, the modification of a stored
// movement, the users' bars and the audit columns.

#include "Bloqueador.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ControlesFondos.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMConsValor.h"
#include "FRMConsulta.h"
#include "FRMCtaFondos.h"
#include "FRMMovimientos.h"
#include "FRMSalida.h"
#include "FRMUtilMov.h"
#include "FocoDePrueba.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "PruebaMovimientos.h"
#include "Ventanas.h"
#include "VentanasTesoreria.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class VentanaMovimientos : public PruebaMovimientos
{
protected:
    void SetUp() override
    {
        PruebaMovimientos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Today lies within the period, as a new movement takes today's date.
        m_hoy = QDate::currentDate();
        DatosGenerales.PeriodoFondos.IngresoDesde = m_hoy.addDays(-90);
        DatosGenerales.PeriodoFondos.IngresoHasta = m_hoy.addDays(30);
        DatosGenerales.Sucursal = QStringLiteral("0003");
    }
    void TearDown() override
    {
        DatosGenerales.Sucursal.clear();
        PruebaMovimientos::TearDown();
    }
    // A line typed into the line tab and accepted.
    static void renglonEnVentana(FRMMovimientos &v, const QString &cuenta, const QString &dh,
                                 double importe)
    {
        v.ContinuarRenglon();
        v.TXTWCta()->setText(cuenta);
        v.OPTDH()->setListIndex(dh == QLatin1String("H") ? 1 : 0);
        v.DejoCuenta();
        v.TXTWLocal()->setValor(importe);
        v.AceptarRenglon();
    }
    // The movement's header through the window, on code OP with the number proposed.
    static void cabeceraEnVentana(FRMMovimientos &v, const QString &codigo = QStringLiteral("OP"))
    {
        v.Procesar(QStringLiteral("N"));
        v.COMCodigo()->setValor(codigo);
        QTest::mouseDClick(v.TXTNumero(), Qt::LeftButton);
        v.Continuar();
    }
    QString textoCabeza()
    {
        return campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC")).toString().trimmed();
    }
    // A stored, balanced movement of two cash lines, as an earlier session left it.
    Clave guardado(const QString &codigo = QStringLiteral("OP"))
    {
        Clave c{m_hoy, codigo, QStringLiteral("0003"), QStringLiteral("00000009"),
                QStringLiteral("F")};
        cabecera(c);
        EXPECT_TRUE(RenglonFondos::Grabar(c, efectivo(QStringLiteral("0001"), 80, "D"),
                                          QStringLiteral("N"), {}));
        Datos contra = efectivo(QStringLiteral("0002"), 80, "H");
        contra.cuenta = QStringLiteral("CONTRA");
        EXPECT_TRUE(RenglonFondos::Grabar(c, contra, QStringLiteral("N"), {}));
        return c;
    }

    QDate m_hoy;
};

TEST_P(VentanaMovimientos, UnMovimientoNuevoSeEntraRenglonARenglonYSeAcepta)
{
    FRMMovimientos v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Movimientos de Fondos"));
    // An empty grid turns Enter into a new movement.
    QTest::keyClick(v.Tabla()->Vista(), Qt::Key_Return);
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("NUEVO"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    EXPECT_TRUE(v.Panel1()->isEnabled());
    EXPECT_FALSE(v.Panel2()->isEnabled());
    EXPECT_EQ(v.TXTCasa()->text(), QStringLiteral("0003"));
    EXPECT_EQ(v.TXTLetra()->text(), QStringLiteral("F"));
    EXPECT_EQ(v.TXTFecha()->Valor(), m_hoy);

    v.COMCodigo()->setValor(QStringLiteral("OP"));
    QTest::mouseDClick(v.TXTNumero(), Qt::LeftButton);
    EXPECT_EQ(v.TXTNumero()->text(), QStringLiteral("00000001"));
    v.Continuar();
    EXPECT_EQ(textoCabeza(), QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091OP0003")).left(8), QStringLiteral("00000001"));
    EXPECT_FALSE(v.Panel1()->isEnabled());
    EXPECT_TRUE(v.Panel2()->isEnabled());
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));

    v.ProcesarRenglon(QStringLiteral("N"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0001"));
    renglonEnVentana(v, QStringLiteral("caja"), QStringLiteral("H"), 100);
    EXPECT_EQ(campo(QStringLiteral("SELECT IMPSLOCAL FROM MOVFDOSI WHERE RNG = '0001'")).toDouble(),
              -100);
    EXPECT_EQ(v.Totales().saldoML, -100);
    EXPECT_EQ(v.Totales().creditos, 100);
    EXPECT_EQ(v.LBLSaldo(1)->text(), QStringLiteral("-100,00"));
    EXPECT_EQ(v.LBLDebCred(1)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0002")) << "the next line is proposed";

    // The movement cannot be left unbalanced.
    v.CancelarMovimiento();
    EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("El Movimiento No Balancea."));
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    // Double-clicking the amount of the next line offers the balance.
    v.ContinuarRenglon();
    QTest::mouseDClick(v.TXTWLocal(), Qt::LeftButton);
    EXPECT_EQ(v.TXTWLocal()->Valor(), -100);
    v.CancelarRenglon();

    renglonEnVentana(v, QStringLiteral("CONTRA"), QStringLiteral("D"), 100);
    EXPECT_TRUE(v.Totales().Balancea());
    v.TXTTexto()->setText(QStringLiteral("Pago en efectivo"));
    v.Aceptar();
    EXPECT_EQ(textoCabeza(), QStringLiteral("Pago en efectivo"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_TRUE(v.Modo().isEmpty());
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE TABLA = 'MOVFDOSI' AND "
                                   "OPERACION = 'N'")),
              2);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE TABLA = 'MOVFDOSC'")), 1);
}

TEST_P(VentanaMovimientos, ElCodigoDeTextoElegidoPoneSuDescripcionComoTexto)
{
    filaTablas(QStringLiteral("SI731001"), QStringLiteral("Pago a proveedores"));
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.COMCodTex()->setValor(QStringLiteral("001"));
    ASSERT_GE(v.COMCodTex()->currentIndex(), 0);
    Q_EMIT v.COMCodTex()->activated(v.COMCodTex()->currentIndex());
    EXPECT_EQ(v.TXTTexto()->text(), QStringLiteral("Pago a proveedores"));
    v.Aceptar();
    EXPECT_EQ(textoCabeza(), QStringLiteral("Pago a proveedores"));
    EXPECT_EQ(campo(QStringLiteral("SELECT COD FROM MOVFDOSC")).toString().trimmed(),
              QStringLiteral("001"));
}

TEST_P(VentanaMovimientos, UnRenglonQueNoSeGrabaNoMueveLosTotales)
{
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    renglonEnVentana(v, QStringLiteral("CAJA"), QStringLiteral("D"), 40);
    v.ContinuarRenglon();
    // Another workstation stores line 0002 of this movement after the number was checked.
    renglon(m_hoy, QStringLiteral("OP"), QStringLiteral("00000001"), QStringLiteral("0002"),
            QStringLiteral("CAJA"), 7);
    inserto(QStringLiteral("UPDATE MOVFDOSI SET CASA = '0003', LETRA = 'F'"), {});
    v.TXTWCta()->setText(QStringLiteral("CAJA"));
    v.DejoCuenta();
    v.TXTWLocal()->setValor(500);
    v.AceptarRenglon();
    EXPECT_EQ(v.Totales().debitos, 47) << "the stored lines, not the line refused";
    EXPECT_EQ(v.Totales().saldoML, 47);
    EXPECT_EQ(v.LBLSaldo(1)->text(), QStringLiteral("47,00"));
}

// The database's refusal of a write, as the record reports it: the text of the message titled
// so, empty when there was none.
QString rechazo(const DialogosDePrueba &dialogos, const QString &titulo)
{
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        if (m.titulo == titulo)
            return m.texto;
    return {};
}

// Two workstations were proposed the same number. The other one stores its movement while this
// one's header is on its way: the number was free when this one read it, and the table's key
// refuses the second header. Nothing of it stays, the counter holds the other's number alone,
// and the window stays in the header step, where the next try finds the other's movement.
TEST_P(VentanaMovimientos, UnNumeroQueOtraEstacionTomaMientrasSeGrabaLaCabeceraNoSeRepite)
{
    filaTablas(QStringLiteral("SI091OP0003"), funcionCon({{1, QStringLiteral("00000040")}}));
    FRMMovimientos v;
    v.Procesar(QStringLiteral("N"));
    v.COMCodigo()->setValor(QStringLiteral("OP"));
    QTest::mouseDClick(v.TXTNumero(), Qt::LeftButton);
    ASSERT_EQ(v.TXTNumero()->text(), QStringLiteral("00000041"));
    dialogos.olvido();
    {
        const QDate hoy = m_hoy;
        Bloqueador otra(*base, *ConexionGestion, [hoy](clsConexion &cn) {
            return cn.Execute(QStringLiteral("UPDATE TABLAS SET FUNCION = '00000041' WHERE "
                                             "CLAVE = 'SI091OP0003'")) &&
                   cn.Execute(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,"
                                             "LETRA,TEXTO,ORIGMOV) VALUES (?,'OP','0003',"
                                             "'00000041','F','Otra estacion','MF')"),
                              {hoy});
        });
        ASSERT_TRUE(otra.bloquea());
        v.Continuar();
        ASSERT_TRUE(otra.confirmo());
    }
    EXPECT_FALSE(mensajes().contains(QStringLiteral("Ya existe un Movimiento con esa numeración.")))
        << "the number was free when it was read";
    EXPECT_TRUE(rechazo(dialogos, QStringLiteral("Insertando Mov. Fondos"))
                    .contains(QStringLiteral("MOVFDOSC"), Qt::CaseInsensitive))
        << mensajes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 1);
    EXPECT_EQ(textoCabeza(), QStringLiteral("Otra estacion"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091OP0003")).left(8), QStringLiteral("00000041"))
        << "this workstation's advance went back with its header";
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_TRUE(v.Panel1()->isEnabled());
    EXPECT_FALSE(v.Panel2()->isEnabled());

    dialogos.olvido();
    v.Continuar();
    EXPECT_EQ(mensajes(),
              QStringList{QStringLiteral("Ya existe un Movimiento con esa numeración.")});
    QTest::mouseDClick(v.TXTNumero(), Qt::LeftButton);
    EXPECT_EQ(v.TXTNumero()->text(), QStringLiteral("00000042"));
    v.Continuar();
    EXPECT_TRUE(v.Panel2()->isEnabled());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 2);
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091OP0003")).left(8), QStringLiteral("00000042"));
}

// The other workstation stores a cheque with the key of the one this line brings in, after the
// line's checks found the key free and before the line is written. The value's key refuses it
// and the line goes with its value: no line, the other's cheque as it was, the totals those of
// the stored lines, the header still marked; accepted again, the line finds the cheque there.
TEST_P(VentanaMovimientos, UnValorQueOtraEstacionTomaMientrasSeGrabaElRenglonNoDejaNadaAMedias)
{
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    renglonEnVentana(v, QStringLiteral("CAJA"), QStringLiteral("H"), 25);
    const auto cheque = [&] {
        v.ContinuarRenglon();
        v.TXTWCta()->setText(QStringLiteral("VAL"));
        v.OPTDH()->setListIndex(0);
        v.DejoCuenta();
        v.COMCodComp()->setValor(QStringLiteral("CH"));
        v.DejoCodigoValor();
        v.TXTWSucComp()->setText(QStringLiteral("0001"));
        v.TXTWNroComp()->setText(QStringLiteral("00000003"));
        v.TXTWLocal()->setValor(25);
        v.TXTWFVto()->setValor(m_hoy);
        v.TXTWFecEmision()->setValor(m_hoy);
        v.AceptarRenglon();
    };
    dialogos.olvido();
    {
        const QDate hoy = m_hoy;
        Bloqueador otra(*base, *ConexionGestion, [hoy](clsConexion &cn) {
            return cn.Execute(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,"
                                             "CDT,IMPLOCAL,IMPEXTR,FVTO,FECEMISION,MONEDA) VALUES "
                                             "('CH','0001','00000003','C','C',999,0,?,?,'L')"),
                              {hoy, hoy});
        });
        ASSERT_TRUE(otra.bloquea());
        cheque();
        ASSERT_TRUE(otra.confirmo());
    }
    EXPECT_FALSE(mensajes().contains(QStringLiteral("El Valor Ya Existe.")))
        << "the key was free when it was read";
    EXPECT_TRUE(rechazo(dialogos, QStringLiteral("Insertando Valores"))
                    .contains(QStringLiteral("VALOR"), Qt::CaseInsensitive))
        << mensajes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 1);
    EXPECT_EQ(campo(QStringLiteral("SELECT IMPLOCAL FROM VALOR")).toDouble(), 999);
    EXPECT_EQ(v.Totales().saldoML, -25);
    EXPECT_EQ(v.Totales().debitos, 0);
    EXPECT_EQ(v.LBLSaldo(1)->text(), QStringLiteral("-25,00"));
    EXPECT_EQ(textoCabeza(), QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
    EXPECT_TRUE(v.TXTWCta()->text().isEmpty()) << "the line tab is cleared as after a write";
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0002"));

    dialogos.olvido();
    cheque();
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("El Valor Ya Existe.")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 1);
}

TEST_P(VentanaMovimientos, ModificarRestaElRenglonMientrasSeEditaYLoVuelveASumar)
{
    guardado();
    FRMMovimientos v;
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
    EXPECT_EQ(v.TXTNumero()->text(), QStringLiteral("00000009")) << "the row shows on tab 1";
    EXPECT_EQ(v.TablaMas()->CantidadFilas(), 2);
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("MODIFICAR"));
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    EXPECT_EQ(v.TablaI()->CantidadFilas(), 2);
    EXPECT_TRUE(v.Totales().Balancea());

    v.TablaI()->VoyAFila(0);
    v.ProcesarRenglon(QStringLiteral("M"));
    EXPECT_EQ(v.TXTWCta()->text(), QStringLiteral("CAJA"));
    EXPECT_EQ(v.TXTWLocal()->Valor(), 80);
    EXPECT_EQ(v.Totales().saldoML, -80) << "the line edited is out of the totals";
    v.TXTWLocal()->setValor(90);
    v.AceptarRenglon();
    EXPECT_EQ(campo(QStringLiteral("SELECT IMPLOCAL FROM MOVFDOSI WHERE RNG = '0001'")).toDouble(),
              90);
    EXPECT_EQ(v.Totales().saldoML, 10);
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1) << "a modified line goes back to the list";
    v.Aceptar();
    EXPECT_EQ(v.Modo(), QStringLiteral("M")) << "refused while it does not balance";
    EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("El Movimiento No Balancea."));
}

TEST_P(VentanaMovimientos, UnMovimientoQueOtraEstacionEliminoLoDiceAlModificarlo)
{
    guardado();
    FRMMovimientos v;
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSC"));
    dialogos.olvido();
    v.Procesar(QStringLiteral("M"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("Movimiento Inexistente."));
    EXPECT_EQ(dialogos.mostrados().back().titulo, QStringLiteral("Leyendo Mov. Fondos"));
    // The checks on the row find it gone: nothing more happens, the list stays as it was.
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0));
    EXPECT_TRUE(v.LBLInforma()->text().isEmpty());
    EXPECT_TRUE(v.Tabla()->isEnabled());
}

// Another workstation rewrote the text while this one changed it too: the acceptance is
// refused with the message naming the movement, and reading it again shows the other text;
// typed again over what the database holds, the text is accepted.
TEST_P(VentanaMovimientos, UnTextoQueOtraEstacionCambioSeOfreceReleerAlAceptar)
{
    guardado();
    FRMMovimientos v;
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    ejecuto(QStringLiteral("UPDATE MOVFDOSC SET TEXTO = 'Del otro puesto'"));
    v.TXTTexto()->setText(QStringLiteral("Mio"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Aceptar();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().back().texto.startsWith(
        QStringLiteral("Otro puesto modificó el Movimiento OP 0003-00000009")))
        << dialogos.mostrados().back().texto.toStdString();
    EXPECT_EQ(textoCabeza(), QStringLiteral("Del otro puesto"));
    EXPECT_EQ(v.Modo(), QStringLiteral("M")) << "the window stays on the movement";
    EXPECT_EQ(v.TXTTexto()->text().trimmed(), QStringLiteral("Del otro puesto"));

    v.TXTTexto()->setText(QStringLiteral("Mio"));
    v.Aceptar();
    EXPECT_EQ(textoCabeza(), QStringLiteral("Mio"));
    EXPECT_TRUE(v.Modo().isEmpty()) << "accepted, the window is back on the list";
}

TEST_P(VentanaMovimientos, UnCodigoQueElUsuarioNoPuedeUsarNoSeAbreParaModificar)
{
    // "ZZ" is not a fund movement code: the combo does not hold it.
    guardado(QStringLiteral("ZZ"));
    FRMMovimientos v;
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("No se puede usar este Código de Comprobante."));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0));
    EXPECT_FALSE(v.Panel2()->isEnabled());
}

TEST_P(VentanaMovimientos, LasBarrasDelUsuarioYLasColumnasDeAuditoria)
{
    guardado();
    PerfilUsuario = QStringLiteral("ANA     1");
    filaTablas(QStringLiteral("SI051ANA     MF"), QStringLiteral("SNN"));
    FRMMovimientos v;
    EXPECT_EQ(v.Tabla()->CantidadColumnas(), 8) << "level 1 sees no audit columns";
    EXPECT_EQ(v.TablaI()->CantidadColumnas(), 25);
    v.Procesar(QStringLiteral("N"));
    EXPECT_TRUE(v.Modo().isEmpty());
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("Ud. no está habilitado para efectuar esta operación, consulte con "
                             "el Administrador (Usuario ADMIN)."));
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(v.Modo(), QStringLiteral("M")) << "position 3 is not barred";
}

// After a date out of range the window stays usable: its close box leaves the header for the
// list, storing nothing, and from the list it closes the window.
TEST_P(VentanaMovimientos, LaCajaDeCierreDejaLaCabeceraYLuegoCierra)
{
    const QDate hasta = DatosGenerales.PeriodoFondos.IngresoHasta;
    filaTablas(QStringLiteral("SI051ANA     MF"), QStringLiteral("NNNNNNNNNN"));
    QMdiArea area;
    auto *v = new FRMMovimientos;
    QMdiSubWindow *marco = area.addSubWindow(v);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_TRUE(FocoDePrueba::Activa(area));
    const auto antes = filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC"));
    v->Procesar(QStringLiteral("N"));
    v->TXTFecha()->setValor(hasta.addDays(1));
    FocoDePrueba::PasoConTab(*v->TXTFecha());
    ASSERT_FALSE(v->CMDContinuar()->isEnabled());

    QPointer<QMdiSubWindow> vigilado(marco);
    EXPECT_FALSE(marco->close());
    EXPECT_TRUE(v->Modo().isEmpty()) << "back at the list";
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), antes);
    EXPECT_TRUE(marco->close());
    EXPECT_TRUE(QTest::qWaitFor([&] { return vigilado.isNull(); }));
}

TEST_P(VentanaMovimientos, LaFechaDeLaCabeceraSeControlaAlDejarlaSegunLasBarras)
{
    const QDate desde = DatosGenerales.PeriodoFondos.IngresoDesde;
    const QDate hasta = DatosGenerales.PeriodoFondos.IngresoHasta;
    struct Caso
    {
        const char *barras; // positions 1 to 10 of the user's bars for "MF"
        QDate fecha;
        bool fuera;
    };
    const Caso casos[] = {
        {"NNNNNNNNNN", desde, false}, // the period's ends lie inside it
        {"NNNNNNNNNN", hasta, false},
        {"NNNNNNNNNN", hasta.addDays(1), true},  // held to the period
        {"NNNNSNNNNN", hasta.addDays(1), false}, // allowed outside it
        {"NNNNSNNNNS", m_hoy.addDays(-1), true}, // today's date only
        {"NNNNSNNNNS", m_hoy, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.barras) + " " + c.fecha.toString().toStdString());
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051ANA     MF'"));
        filaTablas(QStringLiteral("SI051ANA     MF"), QString::fromLatin1(c.barras));
        FRMMovimientos v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        v.Procesar(QStringLiteral("N"));
        ASSERT_EQ(v.Modo(), QStringLiteral("N"));
        dialogos.olvido();
        v.TXTFecha()->setValor(c.fecha);
        FocoDePrueba::PasoConTab(*v.TXTFecha());
        EXPECT_EQ(v.CMDContinuar()->isEnabled(), !c.fuera);
        if (c.fuera) {
            // The message says which dates are allowed and where that is set.
            const QString rango =
                c.barras[9] == 'S'
                    ? QString(QStringLiteral("El usuario sólo puede ingresar la fecha del día, ") +
                              m_hoy.toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral(" (se fija en Usuarios y Contraseñas, Movimientos "
                                             "de Fondos)."))
                    : QString(QStringLiteral("El período de Fondos va del ") +
                              desde.toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral(" al ") +
                              hasta.toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral(" (se fija en Opciones > Contabilidad, Control de "
                                             "Fechas)."));
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto,
                      QStringLiteral("Fecha Fuera de Rango.\n") + rango);
            EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Fecha del Movimiento"));
            EXPECT_TRUE(v.TXTFecha()->hasFocus()) << "the date is corrected where it is";
        } else {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        }
    }

    // A date that is not on the calendar is said, and the field keeps the focus.
    FRMMovimientos v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    dialogos.olvido();
    v.TXTFecha()->setFocus(Qt::TabFocusReason);
    v.TXTFecha()->setText(QStringLiteral("31022026"));
    FocoDePrueba::DejoConTab(*v.TXTFecha());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha Inválida."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Fecha"));
    EXPECT_FALSE(v.CMDContinuar()->isEnabled());
    EXPECT_TRUE(v.TXTFecha()->hasFocus());
}

TEST_P(VentanaMovimientos, ElDiaYElNumeroDeUnMovimientoNuevoSiguenLasBarras)
{
    const QDate hasta = DatosGenerales.PeriodoFondos.IngresoHasta;
    const auto conBarras = [&](const char *barras) {
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051ANA     MF'"));
        filaTablas(QStringLiteral("SI051ANA     MF"), QString::fromLatin1(barras));
    };
    // Today's date only, and today lies outside the period: no new movement.
    conBarras("NNNNSNNNNS");
    {
        FRMMovimientos v;
        DatosGenerales.PeriodoFondos.IngresoHasta = m_hoy.addDays(-1);
        dialogos.olvido();
        v.Procesar(QStringLiteral("N"));
        EXPECT_TRUE(v.Modo().isEmpty());
        EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Sólo puede ingresar Fecha del día.")});
    }
    // Held to the period, with today outside it: the date proposed is the period's end.
    conBarras("NNNNNNNNNN");
    {
        FRMMovimientos v;
        v.Procesar(QStringLiteral("N"));
        EXPECT_EQ(v.TXTFecha()->Valor(), m_hoy.addDays(-1));
    }
    DatosGenerales.PeriodoFondos.IngresoHasta = hasta;

    // The number assigned automatically: entering the field proposes it and moves on.
    conBarras("NNNNNNNNNNS");
    FRMMovimientos v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    v.COMCodigo()->setValor(QStringLiteral("OP"));
    v.TXTNumero()->setFocus(Qt::TabFocusReason);
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(v.TXTNumero()->text(), QStringLiteral("00000001"));
    EXPECT_FALSE(v.TXTNumero()->hasFocus());
    v.Continuar();
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091OP0003")).left(8), QStringLiteral("00000001"));
}

// Message boxes shown as modal windows of their own, each closed a moment after it opens: the
// focus leaves the window and comes back as it does for the user.
class CajasModales final : public Dialogos::Interfaz
{
public:
    Dialogos::Respuesta mostrar(const Dialogos::Mensaje &mensaje) override
    {
        textos << mensaje.texto;
        // A box that keeps coming back is the fault looked for: no more than a few are shown.
        if (textos.size() <= 3) {
            QDialog caja(QApplication::activeWindow());
            caja.setWindowTitle(mensaje.titulo);
            QTimer::singleShot(50, &caja, &QDialog::accept);
            caja.exec();
            // The window system gives the window under the box its activation back.
            if (QWidget *duena = caja.parentWidget()) {
                duena->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(duena));
            }
        }
        return mensaje.porDefecto;
    }
    std::optional<QString> elegirCarpeta(const QString &, const QString &) override { return {}; }
    std::optional<QString> elegirArchivo(const Dialogos::Eleccion &) override { return {}; }
    std::optional<QColor> elegirColor(const QColor &) override { return {}; }
    std::optional<QFont> elegirFuente(const QFont &) override { return {}; }

    QStringList textos;
};

TEST_P(VentanaMovimientos, ElNumeroAutomaticoDeUnContadorAgotadoSeAvisaUnaSolaVez)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051ANA     MF'"));
    filaTablas(QStringLiteral("SI051ANA     MF"), QStringLiteral("NNNNNNNNNNS"));
    filaTablas(QStringLiteral("SI091OP0003"), QStringLiteral("99999999"));
    FRMMovimientos v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    v.COMCodigo()->setValor(QStringLiteral("OP"));
    CajasModales cajas;
    Dialogos::instalar(&cajas);
    const auto restauro = qScopeGuard([this] { Dialogos::instalar(&dialogos); });
    // The focus the closed box gives back to the number is no entering it: the box is not
    // shown again, and the focus moves on.
    v.TXTNumero()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !cajas.textos.isEmpty() && !v.TXTNumero()->hasFocus(); }));
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(cajas.textos, QStringList{QStringLiteral(
                                "El número 99999999 no tiene siguiente en sus 8 cifras.")});
    EXPECT_TRUE(v.TXTNumero()->text().trimmed().isEmpty());
    EXPECT_FALSE(v.TXTNumero()->hasFocus());
}

TEST_P(VentanaMovimientos, LaInstalacionDecideQueMovimientosYColumnasVeCadaUsuario)
{
    guardado();
    // The creating user is the one logged in on the connection.
    inserto(QStringLiteral("UPDATE MOVFDOSC SET USUARIO = 'ANA'"), {});
    inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV,"
                           "USUARIO) VALUES (?,'OP','0003','00000010','F','De Luis','MF','LUIS')"),
            {m_hoy});
    struct Caso
    {
        const char *instalacion, *perfil;
        int filas, columnas;
    };
    const Caso casos[] = {
        {"KEMA", "ANA     1", 1, 8},  // only his own movements
        {"KEMA", "SUPER   1", 2, 8},  // the supervisor sees them all
        {"KEMA", "ANA     8", 2, 12}, // and so does a high level, with the audit columns
        {"", "ANA     1", 2, 8},
        {"LURK", "ANA     1", 2, 12}, // this installation shows the audit columns to all
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.instalacion) + " " + c.perfil);
        DatosGenerales.NMOD = QString::fromLatin1(c.instalacion);
        PerfilUsuario = QString::fromLatin1(c.perfil);
        FRMMovimientos v;
        EXPECT_EQ(v.Tabla()->CantidadFilas(), c.filas);
        EXPECT_EQ(v.Tabla()->CantidadColumnas(), c.columnas);
    }
}

TEST_P(VentanaMovimientos, ElRangoDeFechasEligeLosMovimientos)
{
    guardado();
    FRMMovimientos v;
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 1);
    v.TXTDesde()->setValor(m_hoy.addDays(1));
    v.HabilitaGrilla();
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
    EXPECT_EQ(v.TablaI()->CantidadFilas(), 0);
    // A from date after the to date leaves the grid as it was.
    v.TXTDesde()->setValor(m_hoy);
    v.HabilitaGrilla();
    v.TXTHasta()->setValor(m_hoy.addDays(-1));
    v.HabilitaGrilla();
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 1);
}

TEST_P(VentanaMovimientos, LasOperacionesSobreElMovimientoVuelvenALaLista)
{
    guardado();
    FRMMovimientos v;
    // Renumber: the header step with the movement shown, then its new number.
    v.Procesar(QStringLiteral("7"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("RENUMERAR"));
    EXPECT_TRUE(v.Panel1()->isEnabled());
    v.Continuar();
    EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("No se ha modificado."));
    EXPECT_EQ(v.Modo(), QStringLiteral("7")) << "the header step goes on";
    v.TXTNumero()->setText(QStringLiteral("12"));
    v.Continuar();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_EQ(campo(QStringLiteral("SELECT NUMERO FROM MOVFDOSC")).toString(),
              QStringLiteral("00000012"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE NUMERO = '00000012'")), 2);

    // Reversal into a new number; Esc in the date first abandons a header step.
    v.Procesar(QStringLiteral("10"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("REVERTIR"));
    QTest::keyClick(v.TXTFecha(), Qt::Key_Escape);
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_TRUE(v.Modo().isEmpty());
    v.Procesar(QStringLiteral("10"));
    v.TXTNumero()->setText(QStringLiteral("13"));
    v.Continuar();
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 2);
    EXPECT_EQ(campo(QStringLiteral("SELECT IMPSLOCAL FROM MOVFDOSI WHERE NUMERO = '00000013' AND "
                                   "RNG = '0001'"))
                  .toDouble(),
              -80);

    // Delete from the grid's Delete key, after the question.
    v.Tabla()->VoyAFila(0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(v.Tabla()->Vista(), Qt::Key_Delete);
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 1);
    EXPECT_TRUE(v.Modo().isEmpty());
}

TEST_P(VentanaMovimientos, LasAyudasDeLosCamposDelRenglon)
{
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    v.ContinuarRenglon();
    v.TXTWCta()->setText(QStringLiteral("BCO1"));
    v.DejoCuenta();
    EXPECT_TRUE(v.FRMW3()->isEnabled());
    EXPECT_TRUE(v.FRMW5()->isEnabled());
    EXPECT_TRUE(v.TXTWOrden()->isEnabled()) << "a bank account takes the payee";

    // "R" recomputes nothing while there is no rate.
    v.TXTWCotiz()->setValor(0);
    v.TXTWLocal()->setValor(50);
    QTest::keyClick(v.TXTWExtr(), Qt::Key_R);
    EXPECT_EQ(v.TXTWExtr()->Valor(), 0);
    v.TXTWCotiz()->setValor(4);
    QTest::keyClick(v.TXTWExtr(), Qt::Key_R);
    EXPECT_EQ(v.TXTWExtr()->Valor(), 12.5);

    // A bank debit falls due the clearing days later, counted in working days.
    v.TXTWCLCU()->setText(QStringLiteral("03"));
    QFocusEvent entra(QEvent::FocusIn);
    QApplication::sendEvent(v.TXTWFVto(), &entra);
    QDate esperada = m_hoy;
    for (int n = 0; n < 3;) {
        esperada = esperada.addDays(1);
        n += esperada.dayOfWeek() < Qt::Saturday ? 1 : 0;
    }
    EXPECT_EQ(v.TXTWFVto()->Valor(), esperada);
    EXPECT_EQ(RutinasPemrin::SumoDiasHabiles(QDate(2026, 12, 18), 1), QDate(2026, 12, 21))
        << "from a Friday to the Monday";

    // The associated party: blank, customer, supplier, blank; an unknown one is said.
    for (const char *k : {"C", "P", ""}) {
        QTest::mouseClick(v.TXTWCCA(), Qt::LeftButton);
        EXPECT_EQ(v.TXTWCCA()->text(), QString::fromLatin1(k));
    }
    QString nombre;
    EXPECT_FALSE(RutinasPemrin::ValidoClienteProveedor(QStringLiteral("C"),
                                                       QStringLiteral("0000099"), nombre));
    EXPECT_EQ(dialogos.mostrados().back().titulo, QStringLiteral("Clientes"));
    EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("El Código no existe"));
}

TEST_P(VentanaMovimientos, LaCotizacionCompletaElImporteQueFaltaSegunLaMonedaDeLaCuenta)
{
    cuenta(QStringLiteral("DOL"), QStringLiteral("E"));
    inserto(QStringLiteral("UPDATE PLANCTAS SET CODMONEDA = 'E' WHERE NROCUENTA = 'DOL'"), {});
    FRMMovimientos v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    v.ContinuarRenglon();
    const auto dejoCotizacion = [&](const char *cuenta, double local, double extranjero) {
        v.TXTWCta()->setText(QString::fromLatin1(cuenta));
        ASSERT_TRUE(v.DejoCuenta());
        v.TXTWLocal()->setValor(local);
        v.TXTWExtr()->setValor(extranjero);
        v.TXTWCotiz()->setValor(4);
        FocoDePrueba::PasoConTab(*v.TXTWCotiz());
    };
    // In local currency the foreign amount follows; in foreign currency the local one.
    dejoCotizacion("CAJA", 100, 0);
    EXPECT_EQ(v.TXTWExtr()->Valor(), 25);
    dejoCotizacion("DOL", 0, 50);
    EXPECT_EQ(v.TXTWLocal()->Valor(), 200);
    // An amount already there is left as it is.
    dejoCotizacion("DOL", 90, 50);
    EXPECT_EQ(v.TXTWLocal()->Valor(), 90);

    // Entering an empty amount with a rate computes it from the other one.
    v.TXTWLocal()->setValor(0);
    v.TXTWExtr()->setValor(12.5);
    v.TXTWLocal()->setFocus(Qt::TabFocusReason);
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(v.TXTWLocal()->Valor(), 50);
}

TEST_P(VentanaMovimientos, LosCamposDelRenglonSeControlanCadaVezQueSeLosDejaAunSinEscribir)
{
    // Card coupons, a kind that a values account does not hold.
    filaTablas(QStringLiteral("SI341TJ"), funcionCon({{1, QStringLiteral("Tarjetas")},
                                                      {16, QStringLiteral("C")},
                                                      {18, QStringLiteral("T")}}));
    FRMMovimientos v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    v.ContinuarRenglon();
    // The account passed over empty is asked for; an unknown one is refused and emptied, and
    // leaving it again, nothing typed, asks for it again.
    const auto dejoCuenta = [&](const char *texto, const char *mensaje) {
        SCOPED_TRACE(std::string("account '") + texto + "'");
        dialogos.olvido();
        v.TXTWCta()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(v.TXTWCta(), QString::fromLatin1(texto));
        FocoDePrueba::DejoConTab(*v.TXTWCta());
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromLatin1(mensaje));
    };
    dejoCuenta("", "Falta ingresar la Cuenta.");
    dejoCuenta("NOEXISTE", "La Cuenta No Existe.");
    EXPECT_TRUE(v.TXTWCta()->text().isEmpty());
    dejoCuenta("", "Falta ingresar la Cuenta.");

    // A cost centre outside the account's mask keeps the focus, and is refused again when the
    // user leaves it again unchanged.
    inserto(QStringLiteral("UPDATE PLANCTAS SET GENCCOSTO = 'S', CHKCCOSTO = '10' WHERE "
                           "NROCUENTA = 'CAJA'"),
            {});
    v.TXTWCta()->setText(QStringLiteral("CAJA"));
    FocoDePrueba::PasoConTab(*v.TXTWCta());
    EXPECT_TRUE(v.TXTWCCosto()->hasFocus());
    EXPECT_EQ(v.TXTWCCosto()->text(), QStringLiteral("10")) << "the mask is proposed";
    v.TXTWCCosto()->clear();
    FocoDePrueba::SeRechazaCadaVez(dialogos, *v.TXTWCCosto(), QStringLiteral("20"),
                                   QStringLiteral("El Centro de Costo No Coincide."));

    // A value code of the wrong kind for the account keeps the focus, every time it is left.
    v.TXTWCta()->setText(QStringLiteral("VAL"));
    ASSERT_TRUE(v.DejoCuenta());
    v.COMCodComp()->setValor(QStringLiteral("TJ"));
    v.COMCodComp()->setFocus(Qt::TabFocusReason);
    for (const char *vez : {"chosen", "left again"}) {
        dialogos.olvido();
        FocoDePrueba::DejoConTab(*v.COMCodComp());
        EXPECT_TRUE(v.COMCodComp()->hasFocus()) << vez;
        EXPECT_EQ(mensajes(),
                  QStringList{QStringLiteral("El Código debe ser Tipo Cheque o Documento.")})
            << vez;
    }
}

TEST_P(VentanaMovimientos, UnNumeroDeRenglonYaUsadoSeRechazaYSigueEditable)
{
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    renglonEnVentana(v, QStringLiteral("CAJA"), QStringLiteral("D"), 10);
    dialogos.olvido();
    v.TXTWRng()->setText(QStringLiteral("1"));
    v.ContinuarRenglon();
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("El renglón ya existe.")});
    EXPECT_TRUE(v.TXTWRng()->isEnabled());
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0001"));
}

// The movement code's cash-flow code stands for every line's: the list shows it, closed, when
// it holds it. Else a new movement falls back to "Sin Código" and a modified one keeps the entry
// the list had, both left open; a movement code without one leaves the list as it was, open.
TEST_P(VentanaMovimientos, ElCodigoEFEDelComprobanteFijaElDeLosRenglones)
{
    filaTablas(QStringLiteral("SI911101"), QStringLiteral("Cobros a clientes"));
    filaTablas(QStringLiteral("SI911102"), QStringLiteral("Pagos a proveedores"));
    inserto(QStringLiteral("UPDATE PLANCTAS SET CTAEFE = 'S' WHERE NROCUENTA = 'CAJA'"), {});
    guardado();
    struct Caso
    {
        const char *efe;
        bool nuevo;
        const char *muestra;
        bool abierta;
    };
    const Caso casos[] = {
        {"101", true, "101", false},  {"999", true, "", true},     {"   ", true, "102", true},
        {"101", false, "101", false}, {"999", false, "102", true}, {"   ", false, "102", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.efe);
        SCOPED_TRACE(c.nuevo ? "new" : "modify");
        inserto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI121OP'"),
                {funcionCon({{1, QStringLiteral("Orden de Pago")},
                             {16, QStringLiteral("OP")},
                             {19, QStringLiteral("1")},
                             {21, QStringLiteral("0")},
                             {83, QString::fromLatin1(c.efe)}})});
        FRMMovimientos v;
        // The entry an earlier line left in the list.
        v.COMIEEFE()->setValor(QStringLiteral("102"));
        if (c.nuevo)
            cabeceraEnVentana(v);
        else
            v.Procesar(QStringLiteral("M"));
        ASSERT_TRUE(v.Panel2()->isEnabled());
        EXPECT_EQ(v.COMIEEFE()->Valor().trimmed(), QString::fromLatin1(c.muestra));
        EXPECT_EQ(v.COMIEEFE()->isEnabledTo(v.Panel3()), c.abierta);
    }

    // The code fixed at the header goes to the lines of an account that takes one.
    inserto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI121OP'"),
            {funcionCon({{1, QStringLiteral("Orden de Pago")},
                         {16, QStringLiteral("OP")},
                         {19, QStringLiteral("1")},
                         {21, QStringLiteral("0")},
                         {83, QStringLiteral("101")}})});
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    renglonEnVentana(v, QStringLiteral("CAJA"), QStringLiteral("D"), 10);
    EXPECT_EQ(campo(QStringLiteral("SELECT CODEFE FROM MOVFDOSI WHERE NUMERO = ?"),
                    {v.TXTNumero()->text()})
                  .toString()
                  .trimmed(),
              QStringLiteral("101"));
}

// Four digits end at 9999: after that line no number is proposed, and a line without one is
// not begun.
TEST_P(VentanaMovimientos, TrasElRenglon9999NoSeEmpiezaOtro)
{
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    v.TXTWRng()->setText(QStringLiteral("9999"));
    renglonEnVentana(v, QStringLiteral("CAJA"), QStringLiteral("D"), 5);
    EXPECT_EQ(campo(QStringLiteral("SELECT RNG FROM MOVFDOSI")).toString().trimmed(),
              QStringLiteral("9999"));
    EXPECT_TRUE(v.TXTWRng()->text().isEmpty());
    EXPECT_EQ(mensajes().back(), QStringLiteral("El movimiento no admite más renglones."));
    v.ContinuarRenglon();
    EXPECT_FALSE(v.TXTWCta()->isEnabled());
    EXPECT_TRUE(v.TXTWRng()->isEnabled());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 1);
}

TEST_P(VentanaMovimientos, ElCodigoDeValorHabilitaLoQueSuClaseYSuSentidoPiden)
{
    filaTablas(QStringLiteral("SI341DO"), funcionCon({{1, QStringLiteral("Documentos")},
                                                      {16, QStringLiteral("C")},
                                                      {18, QStringLiteral("D")}}));
    filaTablas(QStringLiteral("SI351000"), QStringLiteral("Sin banco"));
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));

    const auto enCuenta = [&](const char *cuenta, int dh, const char *codigo) {
        v.CancelarRenglon();
        v.ContinuarRenglon();
        v.TXTWCta()->setText(QString::fromLatin1(cuenta));
        v.OPTDH()->setListIndex(dh);
        EXPECT_TRUE(v.DejoCuenta());
        v.COMCodComp()->setValor(QString::fromLatin1(codigo).leftJustified(2));
        return v.DejoCodigoValor();
    };
    // No code: a bank debit has no value, so its value key is emptied and closed; a values
    // account needs its code.
    v.TXTWSucComp()->setText(QStringLiteral("0001"));
    EXPECT_TRUE(enCuenta("BCO1", 0, ""));
    EXPECT_TRUE(v.TXTWSucComp()->text().isEmpty());
    EXPECT_FALSE(v.TXTWNroComp()->isEnabled());
    EXPECT_FALSE(enCuenta("VAL", 0, ""));

    // A document has no talon, bank or clearing of its own.
    EXPECT_TRUE(enCuenta("VAL", 0, "DO"));
    EXPECT_EQ(v.TXTWTalon()->text(), QStringLiteral("000000000000"));
    EXPECT_EQ(v.COMWBco()->Valor().trimmed(), QStringLiteral("000"));
    EXPECT_EQ(v.TXTWCLCU()->text(), QStringLiteral("00"));
    EXPECT_TRUE(v.TXTWTalon()->isReadOnly());

    // A received cheque credited leaves the portfolio: its data come from the value.
    EXPECT_TRUE(enCuenta("VAL", 1, "CH"));
    EXPECT_TRUE(v.TXTWFVto()->isReadOnly());
    EXPECT_TRUE(v.TXTWFecEmision()->isReadOnly());
    EXPECT_FALSE(v.COMWBco()->isEnabled());
    // Debited, it comes in: everything is typed.
    EXPECT_TRUE(enCuenta("VAL", 0, "CH"));
    EXPECT_FALSE(v.TXTWFVto()->isReadOnly());
    EXPECT_FALSE(v.TXTWTalon()->isReadOnly());
    EXPECT_TRUE(v.COMWBco()->isEnabled());
}

TEST_P(VentanaMovimientos, ElTecladoYElCierreDeLaVentana)
{
    guardado();
    FRMMovimientos v;
    bool control = false;
    alAbrirse<FRMUtilMov>([&control](FRMUtilMov &d) {
        control = true;
        d.Cancelar();
    });
    QTest::keyClick(&v, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(control) << "Ctrl+1 opens the integrity check";

    // Insert on the lines grid of a movement being modified starts a line; after it is
    // accepted, a double click on the next line recalls the account and the concept.
    v.Procesar(QStringLiteral("M"));
    QTest::keyClick(v.TablaI()->Vista(), Qt::Key_Insert);
    EXPECT_EQ(v.ModoRenglon(), QStringLiteral("N"));
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0003"));
    v.ContinuarRenglon();
    v.TXTWCta()->setText(QStringLiteral("CAJA"));
    v.DejoCuenta();
    v.TXTWConcepto()->setText(QStringLiteral("Ajuste"));
    v.TXTWLocal()->setValor(1);
    v.AceptarRenglon();
    v.ContinuarRenglon();
    EXPECT_TRUE(v.TXTWCta()->text().isEmpty());
    QTest::mouseDClick(v.TXTWCta(), Qt::LeftButton);
    QTest::mouseDClick(v.TXTWConcepto(), Qt::LeftButton);
    EXPECT_EQ(v.TXTWCta()->text(), QStringLiteral("CAJA"));
    EXPECT_EQ(v.TXTWConcepto()->text(), QStringLiteral("Ajuste"));
    v.CancelarRenglon();

    // Delete on the lines grid asks and removes the line; Esc on tab 1 is its "&Cancelar".
    v.TABDatos()->setCurrentIndex(1);
    v.TablaI()->VoyAFila(2);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(v.TablaI()->Vista(), Qt::Key_Delete);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 2);
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0) << "balanced again, it goes back to the list";
}

TEST_P(VentanaMovimientos, ElNumeroDelValorSeProponeDelContadorYSeTomaAlDejarlo)
{
    // Customers' cheques numbered by counter 1 of the numbering "VA" of each branch.
    filaTablas(QStringLiteral("SI341CN"), funcionCon({{1, QStringLiteral("Numerados")},
                                                      {16, QStringLiteral("C")},
                                                      {18, QStringLiteral("C")},
                                                      {46, QStringLiteral("VA")},
                                                      {49, QStringLiteral("1")}}));
    filaTablas(QStringLiteral("SI091VA0001"), QStringLiteral("00000041"));
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    v.ContinuarRenglon();
    v.TXTWCta()->setText(QStringLiteral("VAL"));
    v.DejoCuenta();
    v.COMCodComp()->setValor(QStringLiteral("CN"));
    ASSERT_TRUE(v.DejoCodigoValor());
    v.TXTWSucComp()->setText(QStringLiteral("0001"));

    // The proposal is the counter's next number, taken when the field is left with it.
    QTest::mouseDClick(v.TXTWNroComp(), Qt::LeftButton);
    EXPECT_EQ(v.TXTWNroComp()->text(), QStringLiteral("00000042"));
    EXPECT_TRUE(v.DejoNumeroValor());
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091VA0001")).left(8), QStringLiteral("00000042"));

    // A number typed over the proposal leaves the counter alone.
    QTest::mouseDClick(v.TXTWNroComp(), Qt::LeftButton);
    EXPECT_EQ(v.TXTWNroComp()->text(), QStringLiteral("00000043"));
    v.TXTWNroComp()->setText(QStringLiteral("50"));
    EXPECT_TRUE(v.DejoNumeroValor());
    EXPECT_EQ(v.TXTWNroComp()->text(), QStringLiteral("00000050"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091VA0001")).left(8), QStringLiteral("00000042"));

    // A counter at its last number proposes nothing, and says why, instead of wrapping.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '99999999' WHERE CLAVE = 'SI091VA0001'"));
    dialogos.olvido();
    QTest::mouseDClick(v.TXTWNroComp(), Qt::LeftButton);
    EXPECT_EQ(v.TXTWNroComp()->text(), QStringLiteral("00000050"));
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral(
                              "El número 99999999 no tiene siguiente en sus 8 cifras.")});
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().back().titulo, QStringLiteral("Movimientos de Fondos"));
}

TEST_P(VentanaMovimientos, LaSeleccionDeValoresDepositaLosChequesElegidos)
{
    for (const char *n : {"00000011", "00000012", "00000013"})
        valor(QString::fromLatin1(n), QStringLiteral("C"), 100, m_hoy);
    FRMMovimientos v;
    cabeceraEnVentana(v, QStringLiteral("BD"));
    v.ProcesarRenglon(QStringLiteral("N"));
    v.ContinuarRenglon();
    v.TXTWCta()->setText(QStringLiteral("VAL"));
    v.DejoCuenta();
    EXPECT_TRUE(v.CMDWSelVal()->isHidden()) << "only on a credit line";
    v.OPTDH()->setListIndex(1);
    EXPECT_FALSE(v.CMDWSelVal()->isHidden());

    // One value from the value number: the picker lists the portfolio, the line takes its data.
    v.COMCodComp()->setValor(QStringLiteral("CH"));
    v.DejoCodigoValor();
    v.TXTWSucComp()->setText(QStringLiteral("0001"));
    alAbrirse<FRMConsValor>([](FRMConsValor &d) {
        d.Table1()->VoyAFila(1);
        d.Aceptar();
    });
    QTest::mouseClick(v.TXTWNroComp(), Qt::RightButton);
    EXPECT_EQ(v.TXTWNroComp()->text(), QStringLiteral("00000012"));
    EXPECT_EQ(v.TXTWLocal()->Valor(), 100);

    // Several at once: each a deposit line with its contra line, from the number shown.
    alAbrirse<FRMConsValor>([](FRMConsValor &d) {
        d.Table1()->SeleccionoFilas({0, 1, 2});
        d.Aceptar();
    });
    v.SeleccionValores();
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 6);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE CDE = 'D'")), 3);
    EXPECT_TRUE(v.Totales().Balancea());
    EXPECT_EQ(v.TablaI()->CantidadFilas(), 6);
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0007"));
}

// One value from the value fields lists the cheques of the line's kind due from the period's
// start: in every state for a line that brings its cheque in, in portfolio only for one that
// takes it out. The chosen value is then checked as if typed: a cheque the line would bring in
// that is there already is said so.
TEST_P(VentanaMovimientos, LaConsultaDeUnValorListaSegunElSentidoDelRenglon)
{
    valor(QStringLiteral("00000021"), QStringLiteral("C"), 100, m_hoy);
    valor(QStringLiteral("00000022"), QStringLiteral("D"), 200, m_hoy);
    valor(QStringLiteral("00000023"), QStringLiteral("E"), 300, m_hoy);
    valor(QStringLiteral("00000024"), QStringLiteral("C"), 400, m_hoy.addDays(-91));
    inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CDT,IMPLOCAL,FVTO,"
                           "MONEDA) VALUES ('DO','0001','00000025','C','D',500,?,'L')"),
            {m_hoy});
    FRMMovimientos v;
    cabeceraEnVentana(v);
    v.ProcesarRenglon(QStringLiteral("N"));
    struct Caso
    {
        int dh;
        QLineEdit *campo;
        QStringList listados;
        const char *elegido;
        QStringList mensajes;
    };
    const Caso casos[] = {
        {0,
         v.TXTWSucComp(),
         {"00000021", "00000022", "00000023"},
         "00000022",
         {QStringLiteral("El Valor Ya Existe.")}},
        {1, v.TXTWNroComp(), {"00000021"}, "00000021", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dh == 0 ? "in" : "out");
        v.CancelarRenglon();
        v.ContinuarRenglon();
        v.TXTWCta()->setText(QStringLiteral("VAL"));
        v.OPTDH()->setListIndex(c.dh);
        v.DejoCuenta();
        v.COMCodComp()->setValor(QStringLiteral("CH"));
        v.DejoCodigoValor();
        if (c.campo == v.TXTWNroComp())
            v.TXTWSucComp()->setText(QStringLiteral("0001"));
        QStringList listados;
        QDate desde, hasta;
        const QString elegido = QString::fromLatin1(c.elegido);
        alAbrirse<FRMConsValor>([&](FRMConsValor &d) {
            listados = numeros(*d.Table1());
            desde = d.TXTFechaD()->Valor();
            hasta = d.TXTFechaH()->Valor();
            d.Table1()->VoyAFila(int(listados.indexOf(elegido)));
            d.Aceptar();
        });
        dialogos.olvido();
        QTest::mouseClick(c.campo, Qt::RightButton);
        listados.sort();
        EXPECT_EQ(listados, c.listados);
        EXPECT_EQ(desde, DatosGenerales.PeriodoFondos.IngresoDesde);
        EXPECT_EQ(hasta, QDate(2050, 12, 31));
        EXPECT_EQ(v.TXTWSucComp()->text(), QStringLiteral("0001"));
        EXPECT_EQ(v.TXTWNroComp()->text(), elegido);
        EXPECT_EQ(v.COMCodComp()->Valor().trimmed(), QStringLiteral("CH"));
        EXPECT_EQ(mensajes(), c.mensajes);
        EXPECT_TRUE(c.campo->isEnabled());
    }
    EXPECT_EQ(v.TXTWLocal()->Valor(), 100) << "the cheque taken out brings its amount";
}

TEST_P(VentanaMovimientos, LasConsultasDeLaParteDelPagueseYLaCuentaNueva)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,ORDENCHEQ) VALUES (?,?,?)"),
        {QStringLiteral("000042"), QStringLiteral("Papelera"),
         QStringLiteral("  Papelera del Sur SA  ")}))
        << ConexionGestion->ErrDescription().toStdString();
    // The lookups answer as a user's choice would, in CodigoConsulta.
    static QString clasePedida;
    clasePedida.clear();
    const bool habiaConsulta = Ventanas::Registrado(QStringLiteral("FRMConsulta"));
    Ventanas::Registro(QStringLiteral("FRMConsulta"), [](QWidget *padre) -> QWidget * {
        clasePedida = CodigoConsulta;
        CodigoConsulta = QStringLiteral("000042");
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    Ventanas::Registro(QStringLiteral("FRMConsultaProveedores"), [](QWidget *padre) -> QWidget * {
        CodigoConsulta = QStringLiteral("000042");
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    {
        FRMMovimientos v;
        cabeceraEnVentana(v);
        v.ProcesarRenglon(QStringLiteral("N"));
        v.ContinuarRenglon();
        v.TXTWCta()->setText(QStringLiteral("BCO1"));
        v.DejoCuenta();
        // No party kind, no lookup.
        QTest::mouseClick(v.TXTWNCA(), Qt::RightButton);
        EXPECT_TRUE(clasePedida.isEmpty());
        EXPECT_TRUE(v.TXTWNCA()->text().isEmpty());
        QTest::mouseClick(v.TXTWCCA(), Qt::LeftButton);
        QTest::mouseClick(v.TXTWCCA(), Qt::LeftButton);
        ASSERT_EQ(v.TXTWCCA()->text(), QStringLiteral("P"));
        QTest::mouseClick(v.TXTWNCA(), Qt::RightButton);
        EXPECT_EQ(clasePedida, QStringLiteral("P"));
        EXPECT_EQ(v.TXTWNCA()->text(), QStringLiteral("000042"));
        EXPECT_TRUE(CodigoConsulta.isEmpty());
        // The payee of the chosen supplier's cheques, trimmed.
        QTest::mouseClick(v.TXTWOrden(), Qt::RightButton);
        EXPECT_EQ(v.TXTWOrden()->text(), QStringLiteral("Papelera del Sur SA"));
        EXPECT_TRUE(CodigoConsulta.isEmpty());
    }
    // Cost centres from the accounting lookup while the company keeps accounting; business
    // areas only with the outside accounting database.
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"), [](QWidget *padre) -> QWidget * {
        clasePedida = std::exchange(CodigoConsulta, QStringLiteral("100"));
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    DatosGenerales.ImpProv = QStringLiteral("T");
    {
        FRMMovimientos v;
        cabeceraEnVentana(v);
        v.ProcesarRenglon(QStringLiteral("N"));
        v.ContinuarRenglon();
        QTest::mouseClick(v.TXTWCCosto(), Qt::RightButton);
        EXPECT_EQ(clasePedida, QStringLiteral("CC"));
        EXPECT_EQ(v.TXTWCCosto()->text(), QStringLiteral("100"));
        clasePedida.clear();
        QTest::mouseClick(v.TXTWANegoc(), Qt::RightButton);
        EXPECT_TRUE(clasePedida.isEmpty());
        EXPECT_TRUE(v.TXTWANegoc()->text().isEmpty());
    }
    DatosGenerales.ImpProv = QStringLiteral("N");
    Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
    Ventanas::Retiro(QStringLiteral("FRMConsultaProveedores"));
    if (habiaConsulta)
        Ventanas::Registro(QStringLiteral("FRMConsulta"),
                           [](QWidget *padre) { return new FRMConsulta(padre); });
    else
        Ventanas::Retiro(QStringLiteral("FRMConsulta"));

    // Shift and a right click on the account start a new account in the accounts window, only
    // while the main menu lets the user open it.
    VentanasTesoreria::Registro();
    MDIMenuPrincipal principal;
    auto *v = new FRMMovimientos;
    principal.Area()->addSubWindow(v)->show();
    cabeceraEnVentana(*v);
    v->ProcesarRenglon(QStringLiteral("N"));
    v->ContinuarRenglon();
    const auto cuentas = [&principal]() -> FRMCtaFondos * {
        for (QMdiSubWindow *sub : principal.Area()->subWindowList())
            if (auto *c = qobject_cast<FRMCtaFondos *>(sub->widget()))
                return c;
        return nullptr;
    };
    QAction *item = principal.Item(6, 1);
    ASSERT_NE(item, nullptr);
    MDIMenuPrincipal::Habilito(item, false);
    QTest::mouseClick(v->TXTWCta(), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(cuentas(), nullptr);
    MDIMenuPrincipal::Habilito(item, true);
    QTest::mouseClick(v->TXTWCta(), Qt::RightButton, Qt::ShiftModifier);
    ASSERT_NE(cuentas(), nullptr);
    EXPECT_EQ(cuentas()->Modo(), QStringLiteral("N"));
    EXPECT_EQ(principal.Area()->activeSubWindow(), v->parentWidget());
}

TEST_P(VentanaMovimientos, ElComprobanteSeImprimeAlAceptarseSiSuCodigoLlevaCopias)
{
    // A receipt in one copy; the payment order of the fixture has none.
    filaTablas(QStringLiteral("SI121RC"), funcionCon({{1, QStringLiteral("Recibo")},
                                                      {16, QStringLiteral("RC")},
                                                      {19, QStringLiteral("1")},
                                                      {21, QStringLiteral("1")}}));
    // The printing starts by asking for the output; the test counts the asks and cancels them.
    int salidas = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&salidas] {
        if (auto *d = qobject_cast<FRMSalida *>(QApplication::activeModalWidget())) {
            ++salidas;
            d->reject();
        }
    });
    vigia.start(5);
    const auto aceptoNuevo = [](FRMMovimientos &v, const QString &codigo) {
        cabeceraEnVentana(v, codigo);
        v.ProcesarRenglon(QStringLiteral("N"));
        renglonEnVentana(v, QStringLiteral("CAJA"), QStringLiteral("D"), 30);
        renglonEnVentana(v, QStringLiteral("CONTRA"), QStringLiteral("H"), 30);
        v.Aceptar();
        EXPECT_TRUE(v.Modo().isEmpty());
    };
    FRMMovimientos v;
    aceptoNuevo(v, QStringLiteral("OP"));
    EXPECT_EQ(salidas, 0) << "no copies, no printing";
    aceptoNuevo(v, QStringLiteral("RC"));
    EXPECT_EQ(salidas, 1);

    // A modified movement is printed again only when the user wants it.
    for (const auto respuesta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        v.Tabla()->VoyAFila(1);
        ASSERT_EQ(v.COMCodigo()->Valor().trimmed(), QStringLiteral("RC"));
        v.Procesar(QStringLiteral("M"));
        ASSERT_EQ(v.Modo(), QStringLiteral("M"));
        dialogos.olvido();
        dialogos.respondo(respuesta);
        v.Aceptar();
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("Desea Imprimir el Cambio?"));
        EXPECT_TRUE(v.Modo().isEmpty());
    }
    EXPECT_EQ(salidas, 2);
}

TEST_P(VentanaMovimientos, UnTituloDeLaGrillaDeRenglonesLosOrdena)
{
    guardado();
    FRMMovimientos v;
    ASSERT_EQ(v.TablaI()->CantidadFilas(), 2);
    QHeaderView *titulos = v.TablaI()->Vista()->horizontalHeader();
    // Ctrl in the grid first: the account, descending, puts CONTRA (line 0002) first.
    QTest::keyClick(v.TablaI()->Vista(), Qt::Key_Control);
    Q_EMIT titulos->sectionClicked(1);
    EXPECT_EQ(v.TablaI()->Texto(0, 0).trimmed(), QStringLiteral("0002"));
    EXPECT_TRUE(ModoOperacion.isEmpty()) << "the request is used once";
    // The line number, ascending.
    Q_EMIT titulos->sectionClicked(0);
    EXPECT_EQ(v.TablaI()->Texto(0, 0).trimmed(), QStringLiteral("0001"));
    QTest::keyClick(v.TablaI()->Vista(), Qt::Key_Control);
    Q_EMIT titulos->sectionClicked(0);
    EXPECT_EQ(v.TablaI()->Texto(0, 0).trimmed(), QStringLiteral("0002"));
}

TEST_P(VentanaMovimientos, LosMenusDeLasGrillasLlevanLasOperacionesDeLaVentana)
{
    guardado();
    // Multiple delete barred to the user (position 7).
    filaTablas(QStringLiteral("SI051ANA     MF"), QStringLiteral("NNNNNNS"));
    MDIMenuPrincipal principal;
    FRMMovimientos v;
    // Each time the shared menu shows: its visible items, then the one named is chosen.
    QStringList vistos;
    QString elegir;
    int menus = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&vistos, &elegir, &menus] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        ++menus;
        vistos.clear();
        QAction *elegida = nullptr;
        for (QAction *a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (no)"));
            if (a->text() == elegir)
                elegida = a;
        }
        if (elegida != nullptr)
            elegida->trigger();
        menu->close();
    });
    vigia.start(5);

    Q_EMIT v.Tabla()->MenuPedido(false);
    EXPECT_EQ(vistos,
              (QStringList{QStringLiteral("Nuevo"), QStringLiteral("Eliminar"),
                           QStringLiteral("Modificar"), QStringLiteral("Renumerar"),
                           QStringLiteral("Eliminación Múltiple (no)"), QStringLiteral("Copiar"),
                           QStringLiteral("Revertir"), QStringLiteral("Anular")}));
    EXPECT_TRUE(v.Modo().isEmpty()) << "closed without a choice";
    // With Shift, the grid toolkit's menu alone; the detail grid has no other.
    menus = 0;
    Q_EMIT v.Tabla()->MenuPedido(true);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(vistos.value(0), QStringLiteral("&Ordenar"));
    Q_EMIT v.TablaMas()->MenuPedido(false);
    EXPECT_EQ(menus, 1);
    Q_EMIT v.TablaMas()->MenuPedido(true);
    EXPECT_EQ(menus, 2);
    // The context-menu key acts as the right button.
    QTest::keyClick(v.Tabla()->Vista(), Qt::Key_Menu);
    EXPECT_EQ(menus, 3);
    EXPECT_EQ(vistos.value(3), QStringLiteral("Renumerar"));
    elegir = QStringLiteral("Modificar");
    Q_EMIT v.Tabla()->MenuPedido(false);
    EXPECT_EQ(v.Modo(), QStringLiteral("M"));

    // The lines' menu while modifying: deleting one line, deleting all, annulling lines.
    v.TablaI()->VoyAFila(1);
    elegir.clear();
    Q_EMIT v.TablaI()->MenuPedido(false);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Nuevo"), QStringLiteral("Eliminar Renglón"),
                                   QStringLiteral("Modificar"), QStringLiteral("Eliminar Todo"),
                                   QStringLiteral("Anular Renglones")}));
    elegir = QStringLiteral("Modificar");
    Q_EMIT v.TablaI()->MenuPedido(false);
    EXPECT_EQ(v.TXTWCta()->text(), QStringLiteral("CONTRA"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    // The shared menu is the main window's again.
    EXPECT_EQ(principal.MenuContextual(QStringLiteral("PopUpABM"))->actions().size(), 6);
}

TMOX_MOTORES_DE_PRUEBA(VentanaMovimientos);

// Working days skip Saturdays and Sundays, wherever the count starts.
TEST(DiasHabiles, LosFinesDeSemanaNoCuentan)
{
    const QDate viernes(2026, 12, 18);
    const std::tuple<QDate, int, QDate> casos[] = {
        {viernes, 1, viernes.addDays(3)},
        {viernes.addDays(1), 1, viernes.addDays(3)},
        {viernes.addDays(2), 1, viernes.addDays(3)},
        {viernes, 2, viernes.addDays(4)},
        {viernes, 0, viernes},
        {viernes, 5, viernes.addDays(7)},
        {viernes.addDays(1), 0, viernes.addDays(1)},
    };
    for (const auto &[desde, dias, hasta] : casos)
        EXPECT_EQ(RutinasPemrin::SumoDiasHabiles(desde, dias), hasta)
            << desde.toString(Qt::ISODate).toStdString() << " + " << dias;
}

} // namespace
