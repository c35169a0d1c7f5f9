// The electronic-voucher file window offscreen on each engine: its modes, the checks of the
// request tab and the folder it keeps, the answer file that authorises, prints to PDF and mails
// a voucher, the code kept when the print is given up, and the rejected vouchers with the
// reasons their rows show.

#include "../common/DatosGeneralesDePrueba.h"
#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "Correo.h"
#include "CorreoDeVentas.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EnvioMailMAPI.h"
#include "EstacionDePrueba.h"
#include "FRMRECE.h"
#include "FilasDeFormato.h"
#include "ImpresionRECE.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RespuestaRECE.h"
#include "RutinasBaseDatos.h"
#include "ServidorSmtpDePrueba.h"
#include "SoporteRECE.h"
#include "TablasFilas.h"
#include "TextoDePdf.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// Records of the authority's answer file.
QString aceptadoRECE(const char *numero, const char *cae)
{
    // An accepted record starts with "2", then date, type and number. Blanks fill it up to 135
    // characters so that the code starts at the next one, followed by its expiry of 20/03/2026 and
    // eight zeros where no reason is given.
    return QString(QStringLiteral("220260310") + QStringLiteral("01") + QLatin1String(numero))
               .leftJustified(135, u' ') +
           QLatin1String(cae) + QStringLiteral("20260320") + QStringLiteral("00000000");
}
QString rechazadoRECE(const char *numero, const char *motivo)
{
    // A rejected record starts with "4". After the number come eight blanks, document type 80 and
    // tax number 20111111112; beyond the 135 characters stand a second date and the reason, whose
    // first two digits select the message.
    return QString(QStringLiteral("420260310") + QStringLiteral("06") + QLatin1String(numero) +
                   QString(8, u' ') + QStringLiteral("8020111111112"))
               .leftJustified(135, u' ') +
           QStringLiteral("20260312") + QLatin1String(motivo);
}

// Base of the window tests. It sets the globals that the window reads, replaces the summary dialog
// by one that closes itself, and offers helpers to fill TABLAS, write an answer file and look
// through the dialogs shown.
class VentanaRECE : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        // Both registrations precede the base SetUp, so that the tables they declare are known
        // when the test company is prepared.
        RespuestaRECE::RegistroTablas();
        ImpresionRECE::RegistroTablas();
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings are global and outlive a test, so they are cleared before the few values
        // needed are set, and cleared again in TearDown.
        LimpioDatosGenerales();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DirectorioEmpresaActual = base->carpeta();
        Ventanas::Registro(
            QStringLiteral("FRMSoporteMagneticoResumen"), [this](QWidget *padre) -> QWidget * {
                // Noted when the window is opened, as "text 1|text 51|integer 1" of the shared
                // parameters. The number of entries also tells how many times it was opened.
                m_resumen << RutinasGenerales::ParametrosTexto[1] + QLatin1Char('|') +
                                 RutinasGenerales::ParametrosTexto[51] + QLatin1Char('|') +
                                 QString::number(RutinasGenerales::ParametrosEntero[1]);
                auto *d = new QDialog(padre);
                // Queued rather than called at once, so that accept arrives when the dialog's own
                // event loop is running and ends it. Without it the test would wait for a user.
                QTimer::singleShot(0, d, &QDialog::accept);
                return d;
            });
    }
    void TearDown() override
    {
        // The registered function captures this fixture, so it has to go before the fixture is
        // destroyed.
        Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
        DirectorioEmpresaActual.clear();
        ParametroFormulario.clear();
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }
    void fila(const QString &clave, const QString &funcion)
    {
        // Voucher codes, tax conditions, copies and print formats all live in TABLAS and are told
        // apart by the beginning of their key, such as SI121 for a voucher code or SI6411 for
        // format "1".
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    }
    QString archivo(const QStringList &lineas)
    {
        // One name for every call, so a second call replaces the earlier contents and a test must
        // run the window on one file before writing the next.
        const QString ruta = m_dir.filePath(QStringLiteral("F136_0001.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Latin-1 gives one byte per character, which keeps the fixed columns in place even with
        // accents. Each line, the last included, ends in CR LF.
        f.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return ruta;
    }
    // True if some dialog since the last olvido begins with the text. Comparing beginnings lets a
    // check name "Proceso Terminado." without repeating the counts after it.
    bool mostrado(const QString &comienzo) const
    {
        for (const auto &m : dialogos.mostrados())
            if (m.texto.startsWith(comienzo))
                return true;
        return false;
    }
    QStringList m_resumen;
};

TEST_P(VentanaRECE, CadaMenuAbreSuModoYSoloFacturacionAcumula)
{
    struct Caso
    {
        const char *modo, *titulo;
        bool acumulaHabilitado;
    };
    const Caso casos[] = {{"A", "Comprobante Electrónico [Facturación]", true},
                          {"C", "Comprobante Electrónico [Movimientos]", false},
                          {"S", "Comprobante Electrónico [Servicios]", false}};
    DatosGenerales.AcumularArticulosFE = QStringLiteral("N");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        // The mode travels in a global that the constructor reads and empties, so it must be set
        // again before each window is created.
        ParametroFormulario = QLatin1String(c.modo);
        FRMRECE v;
        EXPECT_TRUE(ParametroFormulario.isEmpty()) << "the window takes the mode";
        EXPECT_EQ(v.Modo(), QLatin1String(c.modo));
        EXPECT_EQ(v.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(v.CHKAcumularArticulos()->isEnabled(), c.acumulaHabilitado);
        EXPECT_FALSE(v.CHKAcumularArticulos()->isChecked());
    }
    DatosGenerales.AcumularArticulosFE = QStringLiteral("S");
    // Created with no mode set: the box starts checked because of the setting alone.
    FRMRECE v;
    EXPECT_TRUE(v.CHKAcumularArticulos()->isChecked());
}

TEST_P(VentanaRECE, ElPedidoControlaAnioYMesYRecuerdaLaCarpeta)
{
    ParametroFormulario = QStringLiteral("C");
    FRMRECE v;
    EXPECT_EQ(v.TXTPath()->text(), base->carpeta());
    EXPECT_EQ(v.TXTAnio()->text(), QString::number(QDate::currentDate().year()));
    // A year of two digits and a month the calendar lacks are refused before anything runs.
    for (const auto &[anio, mes, mensaje] :
         std::initializer_list<std::tuple<const char *, const char *, const char *>>{
             {"24", "05", "El año ingesado no tiene 4 digitos"},
             {"2024", "13", "El mes ingresado no es válido"}}) {
        v.TXTAnio()->setText(QLatin1String(anio));
        v.TXTMes()->setText(QLatin1String(mes));
        // Forgets the previous round's message, so that front() is the one this click produced.
        dialogos.olvido();
        v.CMDAceptar()->click();
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().front().texto, QString::fromUtf8(mensaje));
        // The summary dialog was not opened, so the check stopped the run before it began.
        EXPECT_TRUE(m_resumen.isEmpty());
    }
    // A month typed as "5" is May; the folder typed without its end gets it, and is kept.
    const QString carpeta = m_dir.filePath(QStringLiteral("rece"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    v.TXTAnio()->setText(QStringLiteral("2024"));
    v.TXTMes()->setText(QStringLiteral("5"));
    v.TXTPath()->setText(carpeta);
    // click() returns when the run is over, since the summary dialog accepts itself; the checks
    // after it see the final state.
    v.CMDAceptar()->click();
    EXPECT_EQ(v.TXTMes()->text(), QStringLiteral("05"));
    // Exactly one opening, with the first text parameter empty and the integer at 0.
    EXPECT_EQ(m_resumen, QStringList{QStringLiteral("|Facturación Electrónica (R.E.C.E. V3.0)|0")});
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00117")), carpeta + QLatin1Char('/'));
    // The window is usable again after the run; a control left disabled would block the next
    // request.
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    EXPECT_TRUE(v.TABDatos()->isEnabled());
    // A second window starts from the kept folder and no longer from the company's, which was the
    // starting value of the first.
    FRMRECE otra;
    EXPECT_EQ(otra.TXTPath()->text(), carpeta + QLatin1Char('/'));
}

TEST_P(VentanaRECE, LosRechazadosLlenanLaGrillaConElMotivoComoAyuda)
{
    ParametroFormulario = QStringLiteral("C");
    FRMRECE v;
    // The same Accept button serves each tab: with the second one current it processes the answer
    // file instead of preparing a request.
    v.TABDatos()->setCurrentIndex(1);
    v.CMDAceptar()->click();
    EXPECT_TRUE(mostrado(QStringLiteral("No se ha ingresado el Archivo a Procesar")));

    // A header and three rejections, chosen for their reasons: 13 has a message, while 00 and 99
    // give none.
    v.TXTArchivo()->setText(
        archivo({QStringLiteral("1cabecera"), rechazadoRECE("000100000007", "13 CUIT"),
                 rechazadoRECE("000100000008", "00"), rechazadoRECE("000100000009", "99 OTRO")}));
    dialogos.olvido();
    v.CMDAceptar()->click();
    // Rejections do not count as approved records read, so both of these figures stay at 0 and the
    // rejections are told in a message of their own.
    EXPECT_TRUE(mostrado(QStringLiteral("Proceso Terminado.\n\nCantidad de Registros Aprobados "
                                        "Leidos: 0\n\nCantidad de Registros Aprobados "
                                        "Actualizados: 0")));
    EXPECT_TRUE(mostrado(QStringLiteral("Cantidad de Registros Rechazados: 3")));
    EXPECT_EQ(v.LBLEstadoRespuesta()->text(),
              QStringLiteral("Cargando los Comprobantes Rechazados"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    QTableWidget *g = v.MSFRechazados();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->horizontalHeaderItem(6)->text(), QStringLiteral("Motivo"));
    // The first rejected record taken apart: the number is split as 0001-00000007, both dates are
    // turned to day/month/year and the reason is kept as text, number included.
    const QString fila0[] = {QStringLiteral("06"),          QStringLiteral("0001-00000007"),
                             QStringLiteral("10/03/2026"),  QStringLiteral("80"),
                             QStringLiteral("20111111112"), QStringLiteral("12/03/2026"),
                             QStringLiteral("13 CUIT")};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(g->item(0, c)->text(), fila0[c]) << c;
    RutinasDorsel::MensajesRechazo motivos{};
    RutinasDorsel::CargoMensajesRechazoAfip(motivos);
    // The explanation hangs from the column of the document type, not from "Motivo". The 13 at the
    // start of the reason is the index into the messages.
    EXPECT_EQ(g->item(0, 3)->toolTip(), motivos[13]);
    // Guards the comparison before it, which two empty texts would also satisfy.
    EXPECT_FALSE(motivos[13].isEmpty());
    EXPECT_TRUE(g->item(1, 3)->toolTip().isEmpty()) << "reason 00";
    EXPECT_TRUE(g->item(2, 3)->toolTip().isEmpty()) << "reason 99";

    // A file without rejections says so where the run's status was.
    v.TABDatos()->setCurrentIndex(1);
    // A file holding the header alone: nothing to approve and nothing to reject.
    v.TXTArchivo()->setText(archivo({QStringLiteral("1cabecera")}));
    v.CMDAceptar()->click();
    EXPECT_EQ(v.LBLEstadoRespuesta()->text(), QStringLiteral("No Existen Comprobantes Rechazados"));

    // A file that cannot be read ends the run as cancelled and the grid keeps its rows.
    v.TABDatos()->setCurrentIndex(1);
    v.TXTArchivo()->setText(m_dir.filePath(QStringLiteral("no-esta.txt")));
    dialogos.olvido();
    v.CMDAceptar()->click();
    EXPECT_TRUE(mostrado(QStringLiteral("Proceso Cancelado.")));
    // Still the three rows of the first file, so neither the run without rejections nor the
    // cancelled one cleared the grid.
    EXPECT_EQ(g->rowCount(), 3);
}

TEST_P(VentanaRECE, ReprocesarTodosDescartaLosClientesElegidos)
{
    Ventanas::Registro(QStringLiteral("FRMConsultaClientes"), [](QWidget *padre) -> QWidget * {
        // The global works both ways: it brings in the kind of query, "V", and takes back the
        // customers chosen, each between slashes.
        EXPECT_EQ(CodigoConsulta, QStringLiteral("V"));
        EXPECT_EQ(SubtipoConsulta, QStringLiteral("F"));
        CodigoConsulta = QStringLiteral("/0000001/0000002/");
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    FRMRECE v;
    v.CMDReprocesar()->click();
    // Split at the slashes, with the empty pieces at both ends dropped.
    EXPECT_EQ(v.ListaReproceso(),
              (QStringList{QStringLiteral("0000001"), QStringLiteral("0000002")}));
    // Both globals are emptied after the query, so that the next window to use them does not find
    // old values.
    EXPECT_TRUE(SubtipoConsulta.isEmpty());
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    v.CHKReprocesar()->setChecked(true);
    // Checking "all" empties the list at once and disables the button, so a choice of customers
    // and "all" cannot stand together.
    EXPECT_TRUE(v.ListaReproceso().isEmpty());
    EXPECT_FALSE(v.CMDReprocesar()->isEnabled());
    v.CHKReprocesar()->setChecked(false);
    EXPECT_TRUE(v.CMDReprocesar()->isEnabled());
    // Withdrawn here because the fixture's TearDown retires the summary window alone.
    Ventanas::Retiro(QStringLiteral("FRMConsultaClientes"));
    // Idle, Cancel closes the window.
    v.show();
    // With no run in progress Cancel asks nothing and ends the dialog as rejected; during a run it
    // asks first, as a test further down checks.
    v.CMDCancelar()->click();
    EXPECT_EQ(v.result(), int(QDialog::Rejected));
}

// Instantiates the window tests. The class derived below is a suite of its own for googletest and
// needs its own line at the end.
TMOX_MOTORES_DE_PRUEBA(VentanaRECE);

// An invoice of three goods items authorised by the answer file, printed on a form of two items
// that carries its sums over, to PDF and by mail.
class ImpresionAutorizada : public VentanaRECE
{
protected:
    void SetUp() override
    {
        VentanaRECE::SetUp();
        // The base SetUp may have been skipped or have failed, and then there is no connection to
        // insert into.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Checked before its port is used: if the server is not listening, none of the mail checks
        // would mean anything.
        ASSERT_TRUE(m_servidor.listo());
        InstaloCorreoDeVentas(
            m_servidor.puerto(),
            [this](const QString &clave, const QString &funcion) { fila(clave, funcion); });

        // An invoice that moves stock, printed in local currency, of the authority's type 01.
        fila(QStringLiteral("SI121FE"), FilaCodificada({{1, QStringLiteral("FACTURA")},
                                                        {16, QStringLiteral("FC")},
                                                        {21, QStringLiteral("L")},
                                                        {22, QStringLiteral("-")},
                                                        {29, QStringLiteral("01")}}));
        // Position 19 holds the letter of the tax condition: "A" for RI, whose VAT prints apart,
        // and "B" for CF, whose prices include it.
        fila(QStringLiteral("SI021CRI"),
             FilaCodificada({{1, QStringLiteral("RESP.INSCRIPTO")}, {19, QStringLiteral("A")}}));
        fila(QStringLiteral("SI021CCF"),
             FilaCodificada({{1, QStringLiteral("CONS.FINAL")}, {19, QStringLiteral("B")}}));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,COPIASFACT) "
                               "VALUES ('0000001','Cliente Uno','RI',1)"));
        // The address to which the copy by mail is sent; the tests look for it in what the server
        // received.
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                               "('0000001','FE','cliente@otra.com')"));
        // The totals must agree with the items inserted below: 750 taxed net plus 157.5 of VAT
        // makes 907.5.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "NROREALCLI,FECEMISION,SIGNO,FISCAL,TOTALML,GRAVT1ML,IVAT1ML) VALUES "
                           "('0000001','000100000042','FE','000100000042','A','0000001',?,1,"
                           "'E',907.5,750,157.5)"),
            {QDate(2026, 3, 10)}))
            << ConexionGestion->ErrDescription().toStdString();
        // Net and VAT at 21% of each item. They add up to 750 and 157.5, and the first two nets to
        // 350, the sum carried over to the second form.
        const double items[][2] = {{100, 21}, {250, 52.5}, {400, 84}};
        for (int i = 0; i < 3; ++i) {
            const QString articulo = QStringLiteral("ART%1").arg(i + 1);
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES (?,?)"),
                {articulo, QStringLiteral("Articulo %1").arg(i + 1)}));
            // Date, code, number and letter repeat those of the voucher in CTACLICOMP, which is
            // how these items belong to it.
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral(
                    "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                    "ARTICULO,TASA,UNIDADES,PRECIOML,PRECIOIMML,GRAVT1ML,IVAT1ML) VALUES "
                    "(?,'FE','000100000042','A',?,?,'1',1,?,?,?,?)"),
                {QDate(2026, 3, 10), QString::number(i + 1).rightJustified(4, u'0'), articulo,
                 items[i][0], items[i][0], items[i][0], items[i][1]}))
                << ConexionGestion->ErrDescription().toStdString();
        }
        // Format "1": the company and the code; each item's description and amount; the VAT
        // and the total.
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            // Numbers the fields of a section from 1 in three digits, so the first of section "C"
            // gets the key SI6411C001. A field added later has to continue the numbering.
            for (int i = 0; i < entradas.size(); ++i)
                fila(QStringLiteral("SI6411") + QLatin1String(seccion) +
                         QString::number(i + 1).rightJustified(3, u'0'),
                     entradas.at(i));
        };
        formato("C", {CampoDeFormato(u'1', 1, "A00", 20), CampoDeFormato(u'1', 25, "A50", 14)});
        // Six fields, I001 to I006. The description is 12 characters wide, which cuts longer
        // texts, as the service invoice test shows.
        formato("I", {CampoDeFormato(u'1', 1, "A02", 12), CampoDeFormato(u'1', 20, "N10", 10, u'I'),
                      CampoDeFormato(u'1', 32, "A19", 24), CampoDeFormato(u'1', 60, "A40", 10),
                      CampoDeFormato(u'1', 72, "A13", 8), CampoDeFormato(u'1', 82, "A14", 10)});
        // Only the VAT and the total are printed here. The taxed net is not, so a test that finds
        // 750,00 knows it came from an item line.
        formato("P", {CampoDeFormato(u'1', 1, "N06", 10, u'I'),
                      CampoDeFormato(u'1', 20, "N10", 10, u'I')});
        // Printing goes to PDF files without a question. The result is the beginning of their
        // path, to which the tests add the file name.
        m_pdf = definoPdfAutomatico(QStringLiteral("PDF Electronicos"));
        // On paper, printer 02, four item lines, two of which invoicing keeps for the carried sums;
        // by mail.
        const QList<std::pair<int, QString>> copia{
            {16, QStringLiteral("S")},  {17, QStringLiteral("00")}, {19, QStringLiteral("04")},
            {21, QStringLiteral("00")}, {23, QStringLiteral("1")},  {24, QStringLiteral("1")},
            {25, QStringLiteral("0")},  {26, QStringLiteral("S")},  {72, QStringLiteral("2")}};
        fila(QStringLiteral("SI141CEL01"),
             FilaCodificada(copia +
                            QList<std::pair<int, QString>>{{1, QStringLiteral("ORIGINAL")}}));
        // The same definition as the copy on paper except for its name and the mark in position
        // 71, which sends it by mail.
        fila(QStringLiteral("SI141CEL02"),
             FilaCodificada(copia + QList<std::pair<int, QString>>{{1, QStringLiteral("POR MAIL")},
                                                                   {71, QStringLiteral("S")}}));
    }
    void TearDown() override
    {
        // Undone before the base TearDown, while the fixture's own server is still alive.
        QuitoCorreoDeVentas();
        VentanaRECE::TearDown();
    }
    // Loads an answer that accepts the voucher; `cancelo` presses Cancel as the run starts,
    // `acumulo` checks "Ac&umular Artículos".
    void corro(const char *modo = "A", const char *numero = "000100000042", bool cancelo = false,
               bool acumulo = false)
    {
        ParametroFormulario = QLatin1String(modo);
        FRMRECE v;
        v.CHKAcumularArticulos()->setChecked(acumulo);
        v.TABDatos()->setCurrentIndex(1);
        v.TXTArchivo()->setText(archivo({aceptadoRECE(numero, "74123456789012")}));
        // Queued before the click that starts the run, so it fires as soon as the run lets events
        // through. A direct click would come before or after the run.
        if (cancelo)
            QTimer::singleShot(0, v.CMDCancelar(), &QPushButton::click);
        v.CMDAceptar()->click();
        // Whatever the outcome, a finished run must leave the button ready for another.
        EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    }
    // A service invoice of contract item "01" for the month, with two lines: one that includes
    // its VAT of 21% and one that does not.
    void facturaDeServicios()
    {
        fila(QStringLiteral("SI121SE"), FilaCodificada({{1, QStringLiteral("FACTURA SERV")},
                                                        {16, QStringLiteral("FC")},
                                                        {21, QStringLiteral("L")},
                                                        {29, QStringLiteral("01")}}));
        // The rate stands in position 26 with blanks in front. The contract lines refer to it by
        // their code 21.
        fila(QStringLiteral("SI02121A"),
             FilaCodificada({{1, QStringLiteral("IVA 21")}, {26, QStringLiteral("  21.00")}}));
        // The total is 181.5: 121 with VAT included plus 50 with its 21% added, 60.5. The concept
        // has two lines, one for each line of the contract, and "01" in PEDIDO names the contract
        // item.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "NROREALCLI,FECEMISION,SIGNO,FISCAL,PEDIDO,CONCEPTO,TOTALML) VALUES "
                           "('0000001','000100000043','SE','000100000043','A','0000001',?,1,'E',"
                           "'01',?,181.5)"),
            {QDate(2026, 3, 10), QStringLiteral("Abono marzo\r\nSoporte remoto")}))
            << ConexionGestion->ErrDescription().toStdString();
        for (const auto &[renglon, importe, incluye] :
             {std::tuple{"01", 121.0, "S"}, std::tuple{"02", 50.0, "N"}})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,IMPORTE,INCIMP,CODIMP,"
                               "MONORIG) VALUES ('0000001','01',?,?,?,'21','L')"),
                {QLatin1String(renglon), importe, QLatin1String(incluye)}))
                << ConexionGestion->ErrDescription().toStdString();
    }
    // The run told it read and coded the one voucher, which holds the answer's code.
    void esperoUnoCodificado()
    {
        // The whole beginning of the message is compared, so both counts must be 1: a voucher read
        // but not updated would fail here.
        EXPECT_TRUE(mostrado(QStringLiteral("Proceso Terminado.\n\nCantidad de Registros "
                                            "Aprobados Leidos: 1\n\nCantidad de Registros "
                                            "Aprobados Actualizados: 1")));
        EXPECT_EQ(cai(), QStringLiteral("74123456789012"));
    }
    QString cai()
    {
        // Selects by customer alone, so it is meant for tests in which the customer has a single
        // voucher; those with a service invoice do not use it. A NULL code comes back as an empty
        // text.
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT CAI FROM CTACLICOMP WHERE CLIENTE='0000001'"))
            .toString()
            .trimmed();
    }
    ServidorSmtp m_servidor{{}};
    QString m_pdf;
};

TEST_P(ImpresionAutorizada, ElComprobanteSaleEnPdfConTransporteYPorMail)
{
    // The tax condition of the customer decides whether the VAT prints apart.
    struct Caso
    {
        const char *impuesto;
        double conIva; // what the printed prices stored for the customer carry
        QStringList esta, falta;
    };
    // The expected amounts follow from the items. For RI the first two nets carry 350,00. For CF
    // the prices are 121 and 302.50, which carry 423,50, and the VAT of 157,50 must not appear.
    const Caso casos[] = {
        {"RI",
         1,
         {QStringLiteral("Transporte"), QStringLiteral("350,00"), QStringLiteral("157,50"),
          QStringLiteral("907,50"), QStringLiteral("74123456789012")},
         {QStringLiteral("121,00")}},
        // A "B" customer sees prices with their VAT and no VAT apart.
        {"CF",
         1.21,
         {QStringLiteral("Transporte"), QStringLiteral("121,00"), QStringLiteral("423,50"),
          QStringLiteral("907,50")},
         {QStringLiteral("157,50")}},
    };
    int mails = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.impuesto);
        // Takes the code away again, so that the check after the run cannot be met by the code
        // written in an earlier round.
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL"));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE CLIENTES SET IMPUESTO=? WHERE NUMERO='0000001'"),
            {QLatin1String(c.impuesto)}));
        // Sets the printed prices as they would be stored for this customer: 100 stays 100 for RI
        // and becomes 121 for CF.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE ITITEMS SET PRECIOIMML=PRECIOML*?"), {c.conIva}));
        // Both rounds write the same file name, so the old PDF is removed to prove that this round
        // printed.
        QFile::remove(m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf"));
        dialogos.olvido();
        corro();
        esperoUnoCodificado();
        const QString pdf = m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf");
        ASSERT_TRUE(QFile::exists(pdf));
        const QString texto = TextoDePdf(pdf);
        for (const QString &s : c.esta)
            EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
        for (const QString &s : c.falta)
            EXPECT_FALSE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
        // Three items at two per form make two forms, and each has to repeat the company's name.
        EXPECT_EQ(texto.count(QStringLiteral("Ferreteria Sur")), 2) << "a header on each form";
        const QList<QJsonObject> recibidos = m_servidor.recibidos();
        // The server keeps what it received in earlier rounds, so one more mail is expected each
        // time and the last one is looked at.
        ASSERT_EQ(recibidos.size(), ++mails);
        const QJsonObject &m = recibidos.back();
        EXPECT_TRUE(
            m[QStringLiteral("texto")].toString().contains(QStringLiteral("cliente@otra.com")));
        EXPECT_TRUE(m[QStringLiteral("cuerpo")].toString().contains(QStringLiteral("907,50")));
    }
}

// What the code's copies name is all that goes out: with no copy on paper the mail copy still
// goes to the customer's address and nothing prints, and with no copy at all the voucher only
// takes its code.
TEST_P(ImpresionAutorizada, SinCopiaEnPapelSoloVaElMailYSinNingunaSoloSeGrabaElCodigo)
{
    const QString pdf = m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf");
    struct Caso
    {
        const char *quitada;
        qsizetype mails;
    };
    // The removals add up. The first round leaves the mail copy and sends one mail; the second
    // leaves no copy, and the count stays at that one mail.
    const Caso casos[] = {{"SI141CEL01", 1}, {"SI141CEL02", 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quitada);
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='%1'").arg(c.quitada));
        QFile::remove(pdf);
        dialogos.olvido();
        corro();
        esperoUnoCodificado();
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(m_servidor.recibidos().size(), c.mails);
    }
    // An ASSERT, since front() needs at least one mail.
    ASSERT_FALSE(m_servidor.recibidos().isEmpty());
    EXPECT_TRUE(m_servidor.recibidos()
                    .front()[QStringLiteral("cuerpo")]
                    .toString()
                    .contains(QStringLiteral("907,50")));
}

// An invoice's items hold their amounts in the voucher's own currency only: each line prints
// them converted to the print currency at the voucher's rate, and in the other currency as held,
// and so do the rate sums of the foot.
TEST_P(ImpresionAutorizada, LosItemsSeConviertenDesdeLaMonedaDelComprobante)
{
    struct Caso
    {
        const char *moneda, *impresion;
        double cotizacion;
        const char *ajuste; // moves the items' amounts into the voucher's currency
        QStringList esta;
    };
    const Caso casos[] = {
        // A foreign voucher at 10 printed in local currency: 10, 25 and 40 show as 100, 250
        // and 400, the taxed nets summed 750.
        {"E",
         "L",
         10,
         "UPDATE ITITEMS SET PRECIOIMME=PRECIOIMML/10,GRAVT1ME=GRAVT1ML/10,IVAT1ME=IVAT1ML/10,"
         "PRECIOIMML=0,GRAVT1ML=0,IVAT1ML=0",
         {QStringLiteral("250,00"), QStringLiteral("400,00"), QStringLiteral("25,00"),
          QStringLiteral("40,00"), QStringLiteral("750,00")}},
        // A local voucher at 4 printed in foreign currency: 100, 250 and 400 show as 25, 62.50
        // and 100, the taxed nets summed 187.50.
        {"L",
         "E",
         4,
         "UPDATE ITITEMS SET PRECIOIMME=0,GRAVT1ME=0,IVAT1ME=0",
         {QStringLiteral("62,50"), QStringLiteral("25,00"), QStringLiteral("250,00"),
          QStringLiteral("187,50")}},
    };
    // Restores the global setting on every way out, including the return that a failed ASSERT
    // makes from the middle of the test.
    const auto restauro = qScopeGuard([decimales = DatosGenerales.DecimalPreciosME] {
        DatosGenerales.DecimalPreciosME = decimales;
    });
    // Two decimals for foreign prices, as amounts such as 62,50 are expected.
    DatosGenerales.DecimalPreciosME = 2;
    // Each line's amount in the other currency, and the foot's taxed net of the first rate.
    fila(QStringLiteral("SI6411I007"), CampoDeFormato(u'1', 95, "N15", 10, u'I'));
    fila(QStringLiteral("SI6411P003"), CampoDeFormato(u'1', 40, "N51", 10, u'I'));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.moneda);
        // The items are built again each round, because the adjustment of the case before has set
        // some of their columns to zero.
        ejecuto(QStringLiteral("DELETE FROM ITITEMS"));
        ejecuto(
            QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121FE' OR CLAVE LIKE 'SI141CEE%'"));
        // Only position 21, the currency in which the voucher prints, differs from the fixture's
        // row.
        fila(QStringLiteral("SI121FE"), FilaCodificada({{1, QStringLiteral("FACTURA")},
                                                        {16, QStringLiteral("FC")},
                                                        {21, QLatin1String(c.impresion)},
                                                        {22, QStringLiteral("-")},
                                                        {29, QStringLiteral("01")}}));
        // The key of the copies carries the print currency: CEL for local and CEE for foreign. The
        // definition of the paper copy is reused, so that a voucher printed in foreign currency
        // has a copy to print.
        fila(QStringLiteral("SI141CEE01"),
             ValorDe(*ConexionGestion,
                     QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI141CEL01'"))
                 .toString());
        const double items[] = {100, 250, 400};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,TASA,UNIDADES,PRECIOIMML,GRAVT1ML,IVAT1ML) VALUES "
                               "(?,'FE','000100000042','A',?,?,'1',1,?,?,?)"),
                {QDate(2026, 3, 10), QString::number(i + 1).rightJustified(4, u'0'),
                 QStringLiteral("ART%1").arg(i + 1), items[i], items[i], items[i] * 0.21}))
                << ConexionGestion->ErrDescription().toStdString();
        // Leaves the items with amounts in the voucher's currency alone: at 10, the first one
        // holds 10 in foreign currency and 0 in local.
        ejecuto(QLatin1String(c.ajuste));
        const double r = c.cotizacion;
        // The totals in foreign currency follow the rate: 750 is 75 at 10 and 187.50 at 4. The
        // totals in local currency stay as the fixture stored them.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL,MONEDAORIG=?,COTIZACION=?,GRAVT1ME=?,"
                           "IVAT1ME=?,TOTALME=?"),
            {QLatin1String(c.moneda), r, 750 / r, 157.5 / r, 907.5 / r}));
        QFile::remove(m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf"));
        corro();
        const QString texto = TextoDePdf(m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf"));
        for (const QString &s : c.esta)
            EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
    }
}

TEST_P(ImpresionAutorizada, UnaImpresionQueNoSeAbreCancelaConElCodigoYaGrabado)
{
    // The copy names a printer this workstation does not have.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141CEL%'"));
    fila(QStringLiteral("SI141CEL01"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                       {19, QStringLiteral("05")},
                                                       {23, QStringLiteral("1")},
                                                       {24, QStringLiteral("1")},
                                                       {25, QStringLiteral("9")},
                                                       {72, QStringLiteral("9")}}));
    corro();
    EXPECT_TRUE(mostrado(QStringLiteral("Proceso Cancelado.")));
    // The code is written before the printing starts, so a print that is given up does not lose
    // the authorisation.
    EXPECT_EQ(cai(), QStringLiteral("74123456789012"));
    EXPECT_TRUE(m_servidor.recibidos().isEmpty());
}

// Accumulated, the items of one article, rate and presentation print as one line with their
// units and amounts summed.
TEST_P(ImpresionAutorizada, AcumularJuntaLosItemsDelMismoArticulo)
{
    // All three items become the same article at the same rate, which makes them one group when
    // accumulating.
    ejecuto(QStringLiteral("UPDATE ITITEMS SET ARTICULO='ART1'"));
    for (const bool acumulo : {true, false}) {
        SCOPED_TRACE(acumulo);
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL"));
        corro("A", "000100000042", false, acumulo);
        const QString texto = TextoDePdf(m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf"));
        // Accumulated they are one line of 100 + 250 + 400 = 750; otherwise three lines with the
        // same description.
        EXPECT_EQ(texto.count(QStringLiteral("Articulo 1")), acumulo ? 1 : 3)
            << texto.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("750,00")), acumulo) << texto.toStdString();
        // One line fits on a single form and nothing is carried over; three lines need a second
        // form.
        EXPECT_EQ(texto.contains(QStringLiteral("Transporte")), !acumulo);
    }
}

// The items' own discount of 10% nets every line, accumulated or not; the voucher's discount
// (BONIFIC) stays in the foot and takes nothing off a line.
TEST_P(ImpresionAutorizada, ElDescuentoDeLosItemsNetaLaLineaAcumuladaYElDelComprobanteNo)
{
    // Discounts of 10, 25 and 40 leave nets of 90, 225 and 360. BONIFICML is set on each item as
    // well, to show that it does not lower them.
    ejecuto(QStringLiteral("UPDATE ITITEMS SET ARTICULO='ART1',DESCUENTO=10,"
                           "DESCARTML=PRECIOML*0.1,BONIFICML=5"));
    // Accumulated, the single line shows 90 + 225 + 360 = 675; item by item, the first line shows
    // 90,00.
    for (const auto &[acumulo, neto] : {std::pair{true, "675,00"}, std::pair{false, "90,00"}}) {
        SCOPED_TRACE(acumulo);
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL"));
        corro("A", "000100000042", false, acumulo);
        const QString texto = TextoDePdf(m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf"));
        EXPECT_TRUE(texto.contains(QLatin1String(neto))) << texto.toStdString();
    }
}

// An invoice of a delivery note prints the serials the note took out, no more than the units.
TEST_P(ImpresionAutorizada, LaFacturaDeUnRemitoImprimeSusSeries)
{
    // Links the invoice to its delivery note by number; the serials are held under the note and
    // not under the invoice.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET REMITO='000100000005'"));
    // Marks the article as one that carries serial numbers.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='ART1'"));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,OPERACION) VALUES "
                       "(?,'FE','000100000042','A','FR')"),
        {QDate(2026, 3, 10)}))
        << ConexionGestion->ErrDescription().toStdString();
    // The header of the note. Its code "RE", number and date are repeated in the ITSERIE rows
    // below, which is how its serials are found.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,FECEMISION) VALUES "
                       "('R','0000001','000100000005','RE',?)"),
        {QDate(2026, 3, 9)}))
        << ConexionGestion->ErrDescription().toStdString();
    // Two serials for an item of one unit, so that the limit has something to leave out: the first
    // is printed and the second is not.
    for (const char *serie : {"SN-0001", "SN-0002"})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,"
                           "ARTICULO,ITEMPED) VALUES (?,'RE','000100000005','X','0001',?,'ART1',"
                           "'')"),
            {QDate(2026, 3, 9), QLatin1String(serie)}))
            << ConexionGestion->ErrDescription().toStdString();
    corro();
    const QString texto = TextoDePdf(m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf"));
    EXPECT_TRUE(texto.contains(QStringLiteral("SN-0001"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("SN-0002"))) << "one unit, one serial";
}

// Installation "KURV" prints when each order item was received and the deposit it left from.
TEST_P(ImpresionAutorizada, UnaInstalacionImprimeLaRecepcionDelPedido)
{
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET PEDIDO='000100000009'"));
    ejecuto(QStringLiteral("UPDATE ITITEMS SET ITEMPED='001',REGISTRO='01' WHERE ITEM='0001'"));
    fila(QStringLiteral("SI15101"), FilaCodificada({{1, QStringLiteral("CENTRAL")}}));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,FECRECEP) VALUES "
                       "('P','0000001','000100000009','001',?)"),
        {QDate(2026, 3, 5)}))
        << ConexionGestion->ErrDescription().toStdString();
    // Kept to be put back at the end, because the installation code is a global setting.
    const QString antes = DatosGenerales.NMOD;
    for (const char *nmod : {"KURV", ""}) {
        SCOPED_TRACE(nmod);
        DatosGenerales.NMOD = QLatin1String(nmod);
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL"));
        corro();
        const QString texto = TextoDePdf(m_pdf + QStringLiteral("CC0000001-000100000042-FE.pdf"));
        // Expected with the installation code and not expected without it; the data are the same
        // in both rounds.
        EXPECT_EQ(texto.contains(QStringLiteral("05/03/26")), *nmod != 0) << texto.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("CENTRAL")), *nmod != 0) << texto.toStdString();
    }
    DatosGenerales.NMOD = antes;
}

TEST_P(ImpresionAutorizada, CancelarDuranteLaCorridaPreguntaYSoloSiLaDetiene)
{
    for (const auto &[respuesta, cancelada] :
         {std::pair{Respuesta::Si, true}, std::pair{Respuesta::No, false}}) {
        SCOPED_TRACE(cancelada);
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL"));
        dialogos.olvido();
        // The answer is queued before the run, because the question appears while corro is still
        // inside the click.
        dialogos.respondo(respuesta);
        corro("A", "000100000042", true);
        EXPECT_TRUE(mostrado(QStringLiteral("Está seguro que desea cancelar el Proceso ?")));
        EXPECT_EQ(mostrado(QStringLiteral("Proceso Cancelado.")), cancelada);
        // "Yes" stops the run before the code is written, so the voucher stays without one; "No"
        // lets it go on to the end as if Cancel had not been pressed.
        EXPECT_EQ(cai(), cancelada ? QString() : QStringLiteral("74123456789012"));
        // Drops the queued answers so that none is left over for the next round.
        dialogos.sinRespuestas();
    }
}

// A service invoice prints its contract's lines, each with the concept's line of its place, the
// taxes out of a line that includes them.
TEST_P(ImpresionAutorizada, UnaFacturaDeServiciosImprimeLasLineasDelContrato)
{
    // An ASSERT inside a helper returns only from the helper. This wrapper ends the test too if
    // the invoice could not be inserted.
    ASSERT_NO_FATAL_FAILURE(facturaDeServicios());
    corro("S", "000100000043");
    EXPECT_TRUE(mostrado(QStringLiteral("Proceso Terminado.")));
    const QString pdf = m_pdf + QStringLiteral("CC0000001-000100000043-SE.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = TextoDePdf(pdf);
    // 100,00 is the line of 121 with its 21% taken out, and 50,00 the line that had none included.
    // "Soporte remo" is the concept's second line cut at the 12 characters of the description
    // field.
    for (const char *s : {"Abono marzo", "100,00", "Soporte remo", "50,00", "181,50"})
        EXPECT_TRUE(texto.contains(QLatin1String(s))) << s << "\n" << texto.toStdString();
    // The amount with VAT of the first line must not be printed as it is stored.
    EXPECT_FALSE(texto.contains(QStringLiteral("121,00"))) << texto.toStdString();
}

// Two installations keep their own service invoices: their lines, net of discounts, print in
// place of the contract's, and the invoice takes the code too.
TEST_P(ImpresionAutorizada, LaFacturaDeServicioPropiaImprimeSusLineas)
{
    // The contract's lines are inserted as well, so that printing the installation's own lines
    // shows that they take precedence.
    ASSERT_NO_FATAL_FAILURE(facturaDeServicios());
    // Found by customer, letter and number, which repeat those of the voucher; the 7 joins it to
    // its lines in FCIT.
    ejecuto(QStringLiteral("INSERT INTO FC (IDFC,CLIENTE,LETRA,COMPROBANTE) VALUES "
                           "(7,'0000001','A','000100000043')"));
    ejecuto(QStringLiteral("INSERT INTO FCIT (IDFCIT,RENGLON,IMPORTE_S_D,DESCUENTOS,INCIMP,CODIMP,"
                           "MONORIG) VALUES (7,1,80,'10%','N','21','L')"));
    const QString antes = DatosGenerales.NMOD;
    DatosGenerales.NMOD = QStringLiteral("DRUV");
    corro("S", "000100000043");
    // Restored right after the run, before the checks, so that a failed check cannot leave the
    // setting changed.
    DatosGenerales.NMOD = antes;
    const QString texto = TextoDePdf(m_pdf + QStringLiteral("CC0000001-000100000043-SE.pdf"));
    // The amount prints as held, 80,00, with the discount beside it as text; the 10% is not taken
    // off again.
    for (const char *s : {"Abono marzo", "80,00", "10%"})
        EXPECT_TRUE(texto.contains(QLatin1String(s))) << s << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("100,00"))) << "not the contract's lines";
    // The code goes into the installation's own invoice as well as into the voucher's row in
    // CTACLICOMP.
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT CAE FROM FC WHERE IDFC=7"))
                  .toString()
                  .trimmed(),
              QStringLiteral("74123456789012"));
}

// Runs the printing tests on each engine, apart from the instantiation of the base class.
TMOX_MOTORES_DE_PRUEBA(ImpresionAutorizada);

} // namespace
