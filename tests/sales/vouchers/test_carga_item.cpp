// The wholesale item dialog offscreen, on each engine, its boxes answered: the article typed and
// priced, the discount limit and the cost floor with a supervisor's consent and its mails at a
// real SMTP server, the sizes against the source line and the stock, the serial numbers and the
// dispatch and lot, and the article lookups it opens.

#include "ArchivoUsuarios.h"
#include "AvisosDePrueba.h"
#include "BrowseGrid.h"
#include "CargaItem.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtFacCarga.h"
#include "FRMConsVarias.h"
#include "FRMConsultaArticulos.h"
#include "FRMContrasenia.h"
#include "FRMDatosGuia.h"
#include "FacturacionDePrueba.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "NumerosYParametros.h"
#include "OpcionesDePrueba.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasInterfaz.h"
#include "VentanasStock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Dialogos::Respuesta;
using SesionFacturacion::RegistroItem;

// Gives every password prompt that shows the supervisor's password, once each, and counts them.
class SupervisorDePrueba final
{
public:
    // The prompt is modal and blocks the test inside Aceptar, so the answer has to come from a
    // timer, whose events still run in the prompt's own loop; every 10 ms it looks at the active
    // modal window. The connection has no context object but dies with the timer, a member, so the
    // captured this stays valid.
    explicit SupervisorDePrueba(bool aprueba = true)
    {
        QObject::connect(&m_reloj, &QTimer::timeout, [this, aprueba] {
            auto *f = qobject_cast<FRMContrasenia *>(QApplication::activeModalWidget());
            // Two prompts in a row may live at one address: each is marked once answered.
            if (f == nullptr || f->property("respondido").toBool() || !f->isVisible())
                return;
            f->setProperty("respondido", true);
            m_modos << f->Modo();
            if (!aprueba) {
                f->CMDCancelar()->click();
                return;
            }
            // Has to match the password the fixture stores for JEFE in the users file.
            f->TXTPassword()->setText(QStringLiteral("1234"));
            f->CMDAceptar()->click();
        });
        m_reloj.start(10);
    }
    // The mode of each prompt in the order they appeared, which tells both how many approvals were
    // asked for and of what kind.
    const QStringList &modos() const { return m_modos; }

private:
    QTimer m_reloj;
    QStringList m_modos;
};

// Ground for the dialog tests. The caller's line is m_registro; abro() builds the dialog over it
// and the global CodigoConsulta tells how it ended. Boxes are answered from the replies a test
// lines up beforehand, and what they said is read back through textos().
class DialogoItem : public FacturacionDePrueba
{
protected:
    void SetUp() override
    {
        FacturacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // These settings are globals of the whole test program, so the old values are kept here
        // and put back in TearDown; the prices and quantities expected below assume two decimals.
        m_guardados = {DatosGenerales.DecimalPrecios, DatosGenerales.DecimalCantidades,
                       DatosGenerales.DecimalBultos};
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalBultos = 2;
        m_stockFact = std::exchange(DatosGenerales.StockFact, QStringLiteral("S"));
        m_facturaStock = std::exchange(DatosGenerales.FacturaStock, QStringLiteral("N"));
        m_nmod = DatosGenerales.NMOD;
        // Article codes of one level of four characters.
        DatosGenerales.EstructuraArticulos = QStringLiteral("14");
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
        filaTablas(QStringLiteral("SI01101"),
                   QStringLiteral("Unidad").leftJustified(20) + QStringLiteral("1"));
        lista("01", 'L');
        lista("02", 'E');
        QString condicion(50, QLatin1Char(' '));
        condicion.replace(0, 7, QStringLiteral("30 dias"));
        // The surcharge of sale condition 30 sits at index 39, 10 % here, and ends up in the price
        // test of list 02.
        condicion.replace(39, 5, QStringLiteral("10.00"));
        filaTablas(QStringLiteral("SI08130"), condicion);
        // The seller's limit of 10 % is the edge the discount test works on: 10 passes and 10.01
        // asks.
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC,MODIFPREC) "
                               "VALUES ('001','Uno',10,'S')"));
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) "
                               "VALUES ('ART1','0',  '01',100,0)"));
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) "
                               "VALUES ('ART1','0','02',2.5,0)"));
        // One supervisor with a password different from the administrator's; the approval mails
        // name this user as JEFE.
        ArchivoUsuarios::Cabecera cabecera;
        cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(QStringLiteral("4321"), {});
        QList<ArchivoUsuarios::Usuario> usuarios(1);
        usuarios[0].Nombre = QStringLiteral("JEFE");
        usuarios[0].Clave = ArchivoUsuarios::NuevaClave(QStringLiteral("1234"), {});
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                                  QStringLiteral("Usuarios")));
        opciones({});
        m_registro.Deposito = QStringLiteral("01");
        m_registro.Lista = QStringLiteral("01");
        m_registro.Vendedor = QStringLiteral("001");
        m_registro.Cliente = QStringLiteral("0000001");
        m_registro.TipoComprobante = QStringLiteral("FC");
        // The issue date travels as a whole serial day number, so midnight is passed in to leave
        // no fraction behind.
        m_registro.FechaEmision = qint32(Dialecto::NumeroSerial(QDateTime(Trabajo(), QTime(0, 0))));
    }
    void TearDown() override
    {
        // The dialog is destroyed first, while the record, the settings and the connection it was
        // opened with still stand.
        m_dialogo.reset();
        qunsetenv("TMOX_REGISTRO");
        DatosGenerales.DecimalPrecios = m_guardados[0];
        DatosGenerales.DecimalCantidades = m_guardados[1];
        DatosGenerales.DecimalBultos = m_guardados[2];
        DatosGenerales.StockFact = m_stockFact;
        DatosGenerales.FacturaStock = m_facturaStock;
        DatosGenerales.EstructuraArticulos.clear();
        DatosGenerales.NMOD = m_nmod;
        CodigoConsulta.clear();
        FacturacionDePrueba::TearDown();
    }

    void lista(const char *codigo, char moneda)
    {
        // The row is read by position: the name at 0, the currency at 16, L for local or E for
        // foreign, and a flag at 18. Code 02 gives the name Lista 2 from its second character.
        QString f(40, QLatin1Char(' '));
        f.replace(0, 7, QStringLiteral("Lista ") + QLatin1Char(codigo[1]));
        f[16] = QLatin1Char(moneda);
        f[18] = QLatin1Char('N');
        filaTablas(QStringLiteral("SI201") + QLatin1String(codigo), f);
    }
    // The article ART1, invoiceable, with the columns given over its defaults.
    void articulo(const QVariantMap &columnas = {})
    {
        QVariantMap c{{QStringLiteral("NUMERO"), QStringLiteral("ART1")},
                      {QStringLiteral("DESCRIP"), QStringLiteral("Tornillo")},
                      {QStringLiteral("FACTURABLE"), QStringLiteral("S")},
                      {QStringLiteral("MODIFDESCR"), QStringLiteral("N")},
                      {QStringLiteral("PRESVENTA"), QStringLiteral("01")},
                      {QStringLiteral("DOBLEMED"), QStringLiteral("S")},
                      {QStringLiteral("NROSERIE"), QStringLiteral("N")},
                      {QStringLiteral("DESPACHO"), QStringLiteral("N")},
                      {QStringLiteral("PARTIDA"), QStringLiteral("N")},
                      {QStringLiteral("DECUNIDADES"), 2},
                      {QStringLiteral("DECBULTOS"), 2}};
        for (auto it = columnas.cbegin(); it != columnas.cend(); ++it)
            c[it.key()] = it.value();
        QStringList marcas;
        QVariantList valores;
        // The map keeps its keys in order, and keys() returns them in that same order, so each
        // value lines up with its column without a second list.
        for (auto it = c.cbegin(); it != c.cend(); ++it) {
            marcas << QStringLiteral("?");
            valores << it.value();
        }
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ARTICULO (") + c.keys().join(QLatin1Char(',')) +
                QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
            valores));
    }
    void opciones(std::initializer_list<int> barradas)
    {
        // The dialog reads these options from one row, so the earlier one is removed before the
        // new one is put in; the user name in the key is padded to eight characters. The numbers
        // given are the positions barred.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051VENTAS  FC'"));
        filaTablas(QStringLiteral("SI051VENTAS  FC"), OpcionesBarradas(barradas));
    }
    FRMArtFacCarga &abro(bool espero = true)
    {
        // The answer is blanked first so that aceptado() can't see that of an earlier dialog.
        // Assigning the new dialog destroys the one before it, so a reference kept from an earlier
        // call is dead after this one.
        CodigoConsulta.clear();
        m_dialogo = std::make_unique<FRMArtFacCarga>(m_registro);
        m_dialogo->show();
        // A line that accepts itself may close its dialog before it is ever exposed, so the test
        // for it doesn't wait.
        if (espero) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialogo.get()));
        }
        return *m_dialogo;
    }
    // The cast gives a null pointer when the control is of another type, and callers use the
    // result unchecked, so the type asked for has to be right.
    template <class T> T *en(const char *nombre)
    {
        return qobject_cast<T *>(m_dialogo->Control(QString::fromLatin1(nombre)));
    }
    // The article typed and Enter pressed on it.
    void tecleo(const QString &codigo)
    {
        // Setting the text stands in for typing; it is the Return key that makes the dialog look
        // the article up, check it and price it.
        auto *campo = en<QLineEdit>("TXTArticulo");
        campo->setFocus(Qt::OtherFocusReason);
        campo->setText(codigo);
        QTest::keyClick(campo, Qt::Key_Return);
    }
    // Units of a double-measure article, with as many packages.
    void unidades(double cantidad)
    {
        // Both boxes are set because the default article has DOBLEMED S, which takes the two
        // measures separately.
        en<EditNumero>("TXTCantidad")->setValor(cantidad);
        en<EditNumero>("TXTBultos")->setValor(cantidad);
    }
    bool aceptado() const { return CodigoConsulta == QLatin1String("Aceptar"); }
    QStringList textos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
    // A cell of a grid typed as a user would leave it; false when its check refused it.
    static bool celda(GrillaArreglo *grilla, int fila, int columna, const QString &texto)
    {
        // Goes through the model, the way an editor commits, so the dialog's checks and questions
        // run at once, inside this call.
        QAbstractItemModel *m = grilla->Vista()->model();
        return m->setData(m->index(fila, columna), texto, Qt::EditRole);
    }

    RegistroItem m_registro;
    std::unique_ptr<FRMArtFacCarga> m_dialogo;
    std::array<qint16, 3> m_guardados{};
    QString m_stockFact;
    QString m_facturaStock;
    QString m_nmod;
};

TEST_P(DialogoItem, ElArticuloTecleadoSeLeeYSePoneAPrecioDeSuLista)
{
    articulo();
    m_registro.Lista = QStringLiteral("02");
    m_registro.Cotizacion = 10;
    m_registro.CondicionVenta = QStringLiteral("30");
    m_registro.RecargoLista = 5;
    FRMArtFacCarga &d = abro();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Facturación de Artículos"));
    tecleo(QStringLiteral("ART1"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(en<QLineEdit>("TXTDescripcion")->text(), QStringLiteral("Tornillo"));
    // 2.5 of a foreign list at rate 10, with 10 % of the condition and 5 % of the header.
    EXPECT_DOUBLE_EQ(en<EditNumero>("TXTPrecio")->Valor(), 28.88);
    // 25.00 at rate 10, 27.50 with the condition's 10 %, 28.875 with the header's 5 %, then
    // rounded to two decimals. Nothing was typed over it, so the list price and the price shown
    // agree.
    EXPECT_DOUBLE_EQ(d.PrecioLista(), 28.88);
    unidades(3);
    d.Aceptar();
    ASSERT_TRUE(aceptado()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_registro.Articulo, QStringLiteral("ART1"));
    EXPECT_EQ(m_registro.Lista, QStringLiteral("02"));
    EXPECT_EQ(m_registro.Presentacion, QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(m_registro.Precio, 28.88);
    EXPECT_DOUBLE_EQ(m_registro.Cantidad, 3);
    EXPECT_EQ(m_registro.Cumplido, QStringLiteral("N"));
}

// Muestro returns true for an accepted line and writes to the record just then; the same price of
// 50 is typed in both rounds, so the one difference is how the dialog was left.
TEST_P(DialogoItem, QuienAbreElDialogoSabeSiLaLineaSeAceptoYSoloEntoncesLaRecibe)
{
    articulo();
    m_registro.Articulo = QStringLiteral("ART1");
    m_registro.Cantidad = 1;
    m_registro.Bultos = 1;
    m_registro.Precio = 10;
    const auto tecleoPrecio = [](FRMArtFacCarga *d) {
        qobject_cast<EditNumero *>(d->Control(QStringLiteral("TXTPrecio")))->setValor(50);
    };
    // Muestro holds the test until the dialog closes, so what is done to it has to be set up
    // beforehand.
    alMostrarse<FRMArtFacCarga>([&](FRMArtFacCarga *d) {
        tecleoPrecio(d);
        d->reject();
    });
    EXPECT_FALSE(FRMArtFacCarga::Muestro(m_registro));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Cancelar"));
    EXPECT_DOUBLE_EQ(m_registro.Precio, 10) << "a cancelled line is the caller's as it was";
    alMostrarse<FRMArtFacCarga>([&](FRMArtFacCarga *d) {
        tecleoPrecio(d);
        d->Aceptar();
    });
    EXPECT_TRUE(FRMArtFacCarga::Muestro(m_registro));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Aceptar"));
    EXPECT_DOUBLE_EQ(m_registro.Precio, 50);
}

TEST_P(DialogoItem, UnArticuloQueNoSePuedeFacturarSeRechazaConSuMensaje)
{
    articulo();
    articulo({{QStringLiteral("NUMERO"), QStringLiteral("INH1")},
              {QStringLiteral("FECINHAB"), QDate(2026, 1, 1)}});
    articulo({{QStringLiteral("NUMERO"), QStringLiteral("NOF1")},
              {QStringLiteral("FACTURABLE"), QStringLiteral("N")}});
    struct Caso
    {
        const char *codigo;
        const char *mensaje;
    };
    // An empty code counts as an article that doesn't exist. In the three cases the message comes
    // on Enter, and Accept afterwards must fail as well, because the code is still in the box with
    // no article read behind it.
    for (const Caso &k : {Caso{"", "Articulo Inexistente"}, Caso{"INH1", "Articulo Inhabilitado"},
                          Caso{"NOF1", "Articulo No Facturable"}}) {
        dialogos.olvido();
        abro();
        tecleo(QLatin1String(k.codigo));
        EXPECT_EQ(textos(), QStringList{QLatin1String(k.mensaje)}) << k.codigo;
        EXPECT_TRUE(en<QLineEdit>("TXTDescripcion")->text().isEmpty()) << k.codigo;
        dialogos.olvido();
        m_dialogo->Aceptar();
        EXPECT_FALSE(aceptado()) << k.codigo;
        EXPECT_TRUE(m_dialogo->isVisible()) << k.codigo;
        EXPECT_TRUE(m_dialogo->isEnabled()) << k.codigo << ": a failed check enables it again";
    }
    // A line being changed is read again on acceptance: a disabled article stops it too.
    m_registro.Articulo = QStringLiteral("INH1");
    // The code comes with the record and Enter is not pressed here, so this shows Accept reading
    // the article for itself.
    dialogos.olvido();
    abro().Aceptar();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Articulo Inhabilitado")});
    EXPECT_FALSE(aceptado());
    // Cancel leaves the record as the caller gave it.
    m_dialogo->reject();
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Cancelar"));
    EXPECT_EQ(m_registro.Articulo, QStringLiteral("INH1"));
}

// The limit of 10 % is inclusive and bar 32 brings it in. Past it there are three ways out, tried
// in turn on the same dialog: No to the question, Yes with a supervisor who refuses, and Yes with
// one who approves; the line is taken in the last alone.
TEST_P(DialogoItem, UnDescuentoHastaElMaximoDelVendedorNoPreguntaYUnCentesimoMasPideUnSuperior)
{
    articulo();
    opciones({32});
    const QString pregunta =
        QStringLiteral("Bonificación + Descuento Excede el Maximo Descuento del Vendedor.\r\n"
                       "Desea que un superior apruebe el descuento ?");
    FRMArtFacCarga &d = abro();
    tecleo(QStringLiteral("ART1"));
    unidades(1);
    en<EditNumero>("TXTDescuento")->setValor(10);
    d.Aceptar();
    EXPECT_TRUE(aceptado()) << "at the limit nothing is asked";
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    FRMArtFacCarga &e = abro();
    tecleo(QStringLiteral("ART1"));
    unidades(1);
    en<EditNumero>("TXTDescuento")->setValor(10.01);
    // Replies are queued before Aceptar, since the boxes open and are answered while it runs.
    dialogos.respondo(Respuesta::No);
    e.Aceptar();
    EXPECT_FALSE(aceptado());
    EXPECT_EQ(textos(), QStringList{pregunta});
    EXPECT_TRUE(e.isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), e.Control(QStringLiteral("TXTDescuento")));

    // Yes, and a supervisor who refuses: still the discount.
    {
        // The refusing supervisor lives in a block of its own: were it still there when the
        // approving one is made, two timers would race to answer the same prompt.
        const SupervisorDePrueba supervisor(false);
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        e.Aceptar();
        EXPECT_FALSE(aceptado());
        EXPECT_EQ(supervisor.modos(), QStringList{QStringLiteral("D")});
    }
    const SupervisorDePrueba supervisor;
    dialogos.respondo(Respuesta::Si);
    e.Aceptar();
    EXPECT_TRUE(aceptado());
    // The record keeps the discount in single precision, hence the float comparison.
    EXPECT_FLOAT_EQ(m_registro.Descuento, 10.01f);
    EXPECT_TRUE(RutinasGenerales::ParametrosTexto[0].isEmpty()) << "the approval text is cleared";
}

TEST_P(DialogoItem, UnaLineaCongeladaSoloMiraElPisoDeCosto)
{
    articulo({{QStringLiteral("PPPML"), 90}, {QStringLiteral("PRULTCPAML"), 95}});
    // Three checks are switched on, the discount limit and the two cost floors, so that the
    // silence of the first one comes from the frozen line and not from the options.
    opciones({32, 36, 37});
    // A list out of force and a discount over the limit: a frozen line looks at neither.
    QString f(40, QLatin1Char(' '));
    f.replace(0, 7, QStringLiteral("Lista 9"));
    f[16] = QLatin1Char('L');
    f.replace(20, 8, QStringLiteral("01042026"));
    filaTablas(QStringLiteral("SI20109"), f);
    m_registro.Articulo = QStringLiteral("ART1");
    m_registro.Lista = QStringLiteral("09");
    m_registro.CongelaPrecios = QStringLiteral("S");
    m_registro.Descuento = 50;
    m_registro.Cantidad = 1;
    m_registro.Bultos = 1;
    m_registro.Precio = 200;
    FRMArtFacCarga &d = abro();
    EXPECT_FALSE(d.Control(QStringLiteral("TXTPrecio"))->isEnabled());
    d.Aceptar();
    // 200 less 50 % is 100: above both costs.
    EXPECT_TRUE(aceptado()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // 85 lies under both 90 and 95, yet one question shows: the average cost is checked first, and
    // a No there ends the acceptance before the last purchase price is asked about.
    m_registro.Precio = 170; // 85: under the average cost
    FRMArtFacCarga &e = abro();
    dialogos.respondo(Respuesta::No);
    e.Aceptar();
    EXPECT_FALSE(aceptado());
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "El Precio Neto está Por debajo del Precio Promedio "
                            "Ponderado.\r\nDesea que un superior apruebe el Precio ?")});
}

// The dialog fixture with a mail receiver for three events, so a test can read what the approval
// notices say.
class DialogoItemAvisado : public DialogoItem
{
protected:
    void SetUp() override
    {
        DialogoItem::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("VENTAS"),
            QStringList{QStringLiteral("4010113"), QStringLiteral("4010117"),
                        QStringLiteral("4010118")},
            QStringLiteral("gerencia@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
    }
    void TearDown() override
    {
        // The receiver goes first, because the callback it was given writes through the fixture's
        // connection.
        m_avisos.reset();
        DialogoItem::TearDown();
    }
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

// 80 lies under the average cost of 90 and the last purchase price of 95. With no bars set the
// line is accepted in silence; the same price with bars 36 and 37 brings one question, one
// password and one mail for each cost.
TEST_P(DialogoItemAvisado, UnPrecioBajoAmbosCostosPideDosAprobacionesYMandaAmbosAvisos)
{
    articulo({{QStringLiteral("PPPML"), 90}, {QStringLiteral("PRULTCPAML"), 95}});
    // Without the switches nothing is asked, nothing is mailed.
    FRMArtFacCarga &d = abro();
    tecleo(QStringLiteral("ART1"));
    unidades(1);
    en<EditNumero>("TXTPrecio")->setValor(80);
    d.Aceptar();
    EXPECT_TRUE(aceptado());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    opciones({36, 37});
    FRMArtFacCarga &e = abro();
    tecleo(QStringLiteral("ART1"));
    unidades(1);
    en<EditNumero>("TXTPrecio")->setValor(80);
    const SupervisorDePrueba supervisor;
    dialogos.respondo(Respuesta::Si);
    dialogos.respondo(Respuesta::Si);
    e.Aceptar();
    ASSERT_TRUE(aceptado()) << textos().join(QLatin1Char('|')).toStdString();
    // PP is asked before PU, and the mails come in the same order, which is why the costs below
    // can be matched to them by index.
    EXPECT_EQ(supervisor.modos(), (QStringList{QStringLiteral("PP"), QStringLiteral("PU")}));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    // Read with no wait: both mails have been delivered by the time Aceptar returns.
    const QList<QJsonObject> recibidos = m_avisos->recibidos();
    ASSERT_EQ(recibidos.size(), 2);
    const QString costos[] = {QStringLiteral("Precio Promedio Ponderado: 90\r\n"),
                              QStringLiteral("Precio de Ultima Compra: 95\r\n")};
    for (int i = 0; i < 2; ++i) {
        const QString texto = recibidos[i][QStringLiteral("texto")].toString();
        for (const QString &renglon :
             {QStringLiteral("Aprobo: JEFE\r\n"), QStringLiteral("Precio Neto de Venta: 80\r\n"),
              costos[i],
              // The body travels quoted-printable.
              QStringLiteral("Art=C3=ADculo: ART1\r\nDescripci=C3=B3n: Tornillo\r\n"
                             "Lista de Precios: 01")})
            EXPECT_TRUE(texto.contains(renglon)) << i << ": " << renglon.toStdString() << " in\n"
                                                 << texto.toStdString();
    }
}

// The consent has been given by the time the mail goes out, so a failed delivery may cost time but
// not the line. One server turns the recipient down, the other takes the connection and says
// nothing.
TEST_P(DialogoItem, UnServidorDeCorreoQueRechazaOCallaNoDetieneLaLineaAprobada)
{
    articulo();
    opciones({32});
    ConstantesInicio::CargoEventos();
    DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("VENTAS");
    u.Email = QStringLiteral("ventas@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    // The silent server is given up on after two seconds; a longer limit would hold the test, and
    // the dialog with it, for that long.
    CorreoSmtp::Opciones breve;
    breve.segundos = 2;
    CorreoSmtp::Transporte transporte{breve};
    // The transport is a local object handed over by address, so it has to be taken out again
    // before the test ends.
    Correo::instalarTransporte(&transporte);
    for (const QStringList &opcionesServidor :
         {QStringList{QStringLiteral("--rechazo"), QStringLiteral("gerencia@firma.com.ar")},
          QStringList{QStringLiteral("--silencioso")}}) {
        const ServidorSmtp servidor(opcionesServidor);
        ASSERT_TRUE(servidor.listo());
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI171%'"));
        // Each server listens on a port of its own, so its address is written anew for each round,
        // after the rows of the round before are gone.
        filaTablas(QStringLiteral("SI1710000000"),
                   QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
        filaTablas(QStringLiteral("SI1714010113"), QStringLiteral("gerencia@firma.com.ar"));
        FRMArtFacCarga &d = abro();
        tecleo(QStringLiteral("ART1"));
        unidades(1);
        en<EditNumero>("TXTDescuento")->setValor(20);
        const SupervisorDePrueba supervisor;
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        d.Aceptar();
        EXPECT_TRUE(aceptado()) << opcionesServidor.join(' ').toStdString();
        EXPECT_FLOAT_EQ(m_registro.Descuento, 20.f);
        EXPECT_TRUE(servidor.recibidos().isEmpty());
    }
    Correo::instalarTransporte(nullptr);
    PerfilUsuario = QStringLiteral("VENTAS");
    DatosGenerales.DominioEmails.clear();
}

// An article sold by sizes S, M and L out of deposit 01, with stock of each.
class DialogoItemTalles : public DialogoItem
{
protected:
    void SetUp() override
    {
        DialogoItem::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        articulo({{QStringLiteral("CODTALLE"), QStringLiteral("T1")}});
        // Size names take four characters each, so S, M and L fill the first three and the fourth
        // is left without a name.
        filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));
        // The 13 units are 3 of S and 10 of M; L is given none, and a test uses that to bring up
        // the stock question.
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "TALLE00,TALLE01) VALUES ('ART1','01','0','0',13,3,10)"));
        // The switch belongs to the shared connection, so the old value is kept and put back, if
        // there still is a connection when TearDown runs.
        m_talle = std::exchange(ConexionGestion->Talle, true);
        m_registro.Articulo = QStringLiteral("ART1");
        m_registro.Precio = 100;
    }
    void TearDown() override
    {
        if (ConexionGestion)
            ConexionGestion->Talle = m_talle;
        DialogoItem::TearDown();
    }
    bool m_talle = false;
};

TEST_P(DialogoItemTalles, LosTallesPasanHastaLoPendienteYUnoMasFallaPorUno)
{
    opciones({20});
    m_registro.ItemPedido = QStringLiteral("001");
    m_registro.OrigenItems = QStringLiteral("FP");
    // The record counts sizes from 0 while in the grid S is column 1, so M is index 1 here and
    // column 2 there. 5 ordered less 2 invoiced leaves 3 to take.
    m_registro.PedidoTalle[1] = 5;
    m_registro.FacturadoTalle[1] = 2;
    FRMArtFacCarga &d = abro();
    GrillaArreglo *talles = d.TalleT();
    ASSERT_TRUE(talles->isEnabled());
    EXPECT_EQ(talles->Columna(1).Caption, QStringLiteral("S"));
    EXPECT_EQ(talles->Columna(3).Caption, QStringLiteral("L"));
    EXPECT_FALSE(talles->Columna(4).Visible) << "a size without a name is hidden";
    EXPECT_EQ(d.TallesItem()(1, 2), QStringLiteral("10")) << "the stock row of M";
    EXPECT_FALSE(celda(talles, 1, 2, QStringLiteral("4"))) << "only the units row is typed";

    EXPECT_TRUE(celda(talles, 0, 2, QStringLiteral("3"))) << "2 invoiced and 3 make the 5";
    // The dialog adds the sizes up and writes the sum to both quantity and packages; nothing is
    // typed there.
    EXPECT_DOUBLE_EQ(en<EditNumero>("TXTCantidad")->Valor(), 3);
    EXPECT_DOUBLE_EQ(en<EditNumero>("TXTBultos")->Valor(), 3);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // 2 invoiced and 4 more make 6, one over the 5 ordered, and the message gives that 1.
    EXPECT_FALSE(celda(talles, 0, 2, QStringLiteral("4")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Cantidad Excede Pendiente del Pedido/Presupuesto en: 1")});
    EXPECT_EQ(d.TallesItem()(0, 2), QStringLiteral("3")) << "the refused value is not taken";
    // Letters typed into a size are dropped, before the edit and in it.
    m_registro.PedidoTalle[2] = 1;
    talles->setFocus(Qt::OtherFocusReason);
    talles->setCeldaActual(0, 3);
    talles->Vista()->edit(talles->Vista()->currentIndex());
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(talles->Vista()->viewport()->isAncestorOf(editor));
    // The keys go to a real editor, since dropping letters is part of typing and celda() types
    // nothing.
    QTest::keyClicks(editor, QStringLiteral("a1b"));
    dialogos.respondo(Respuesta::Si); // L has no stock
    QTest::keyClick(editor, Qt::Key_Return);
    // On Return the delegate queues the commit instead of doing it in the key event, so the loop
    // has to turn once before the cell holds the value.
    QApplication::processEvents();
    EXPECT_EQ(d.TallesItem()(0, 3), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(en<EditNumero>("TXTCantidad")->Valor(), 4);
    d.Aceptar();
    ASSERT_TRUE(aceptado()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FLOAT_EQ(m_registro.CantidadTalle[1], 3.f);
    EXPECT_FLOAT_EQ(m_registro.CantidadTalle[2], 1.f);
    EXPECT_DOUBLE_EQ(m_registro.Cantidad, 4);
}

// The stock a size's units leave below zero is asked about once per line: as the cell takes
// them, and not again on acceptance for the units accepted there.
TEST_P(DialogoItemTalles, ElStockDeUnTalleSePreguntaUnaVezPorLinea)
{
    FRMArtFacCarga &d = abro();
    GrillaArreglo *talles = d.TalleT();
    dialogos.respondo(Respuesta::Si);
    // 4 units of S against 3 in stock leave one below zero, the 1 in the question.
    EXPECT_TRUE(celda(talles, 0, 1, QStringLiteral("4")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Stock debajo de cero en: 1\r\n\r\n"
                                                   "Desea Continuar ?")});
    // The boxes shown so far are forgotten and no reply is queued, so a second question on Accept
    // would show up in textos().
    dialogos.olvido();
    d.Aceptar();
    EXPECT_TRUE(aceptado()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FLOAT_EQ(m_registro.CantidadTalle[0], 4.f);
}

// An article with serial numbers, three of them in deposit 01 and one already sold.
// An article without sizes: one of two measures takes both typed, packages first, and is
// accepted with them; any other takes no quantity, and the dialog says which setting of the
// article gives it one. An article with sizes says nothing of it.
TEST_P(DialogoItem, UnArticuloSinTallesTomaSusDosMedidasODiceQueLeFaltaParaTomarlas)
{
    // T1 has sizes stored and T9 has none, which is what sets the last two cases apart: T9 gets
    // the message about loading them, T1 gets no message.
    filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));
    struct Caso
    {
        const char *dobleMedida, *talle;
        bool tecleaMedidas;
        const char *porQue; // empty: nothing said
    };
    for (const Caso &caso :
         {Caso{"S", "", true, ""},
          Caso{"N", "", false,
               "Este artículo no admite cantidad: no tiene Código de Talle ni Doble Unidad.\n"
               "Asígnele uno de los dos en Stock > Artículos > Artículos."},
          Caso{"N", "T9", false,
               "Este artículo no admite cantidad: su Código de Talle T9 no tiene talles.\n"
               "Cárguelos en Opciones > Artículos y Destinación, pestaña Talles, o marque el "
               "artículo con Doble Unidad."},
          Caso{"N", "T1", false, ""}}) {
        SCOPED_TRACE(std::string(caso.dobleMedida) + " " + caso.talle);
        ejecuto(QStringLiteral("DELETE FROM ARTICULO"));
        articulo({{QStringLiteral("DOBLEMED"), QLatin1String(caso.dobleMedida)},
                  {QStringLiteral("CODTALLE"), QLatin1String(caso.talle)}});
        // The first case is accepted and written back to the record, so it is emptied and filled
        // again; with an article already in it the dialog would open on that line.
        m_registro = {};
        m_registro.Deposito = QStringLiteral("01");
        m_registro.Lista = QStringLiteral("01");
        m_registro.Vendedor = QStringLiteral("001");
        m_registro.Cliente = QStringLiteral("0000001");
        m_registro.TipoComprobante = QStringLiteral("FC");
        abro();
        tecleo(QStringLiteral("ART1"));
        auto *bultos = en<EditNumero>("TXTBultos");
        auto *cantidad = en<EditNumero>("TXTCantidad");
        EXPECT_EQ(bultos->isEnabled(), caso.tecleaMedidas);
        EXPECT_EQ(cantidad->isEnabled(), caso.tecleaMedidas);
        auto *porQue = m_dialogo->findChild<QLabel *>(QStringLiteral("LBLSinCantidad"));
        ASSERT_NE(porQue, nullptr);
        EXPECT_EQ(porQue->isVisible(), *caso.porQue != 0);
        if (*caso.porQue != 0)
            EXPECT_EQ(porQue->text(), QString::fromUtf8(caso.porQue));
        if (!caso.tecleaMedidas)
            continue;
        // The boxes are typed into and left with Tab so that whatever runs on leaving a field runs
        // here too. As 2 and 5 differ, a dialog that copied one measure into the other would be
        // caught.
        for (const auto &[campo, texto] : {std::pair{bultos, "2"}, std::pair{cantidad, "5"}}) {
            campo->setFocus(Qt::OtherFocusReason);
            campo->selectAll();
            QTest::keyClicks(campo, QLatin1String(texto));
            FocoDePrueba::DejoConTab(*campo);
        }
        m_dialogo->Aceptar();
        ASSERT_TRUE(aceptado()) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_DOUBLE_EQ(m_registro.Bultos, 2);
        EXPECT_DOUBLE_EQ(m_registro.Cantidad, 5);
    }
}

// Serial numbers go into a grid of eight rows by five columns, 40 cells, numbered along the rows.
// S1 to S3 can be sold; V1 carries an exit voucher, so it counts as gone out and may come back in
// a return.
class DialogoItemSeries : public DialogoItem
{
protected:
    void SetUp() override
    {
        DialogoItem::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The serial lookup finds its window by name in a registry, so the windows have to be
        // registered before a test opens it.
        VentanasInterfaz::Registro();
        articulo({{QStringLiteral("NROSERIE"), QStringLiteral("S")}});
        for (const char *numero : {"S1", "S2", "S3"})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES (?,?,?)"),
                {QStringLiteral("ART1"), QLatin1String(numero), QStringLiteral("01")}));
        ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,COMSALIDA) "
                               "VALUES ('ART1','V1','01','000100000001')"));
        m_registro.Articulo = QStringLiteral("ART1");
        m_registro.Precio = 100;
    }
};

// 41 stops at the ceiling of the grid and 40 gets past it, to fail on the count because no number
// was typed; the limit is therefore checked first and includes 40.
TEST_P(DialogoItemSeries, UnaLineaDeMasDeCuarentaSeriesSeRechazaAntesDeContarlas)
{
    const QString tope = QStringLiteral("La Cantidad ingresada no puede superar el valor de 40.");
    const QString cuenta =
        QStringLiteral("Números de serie Ingresados No coinciden con la cantidad.");
    for (const auto &[cantidad, mensaje] : {std::pair{41.0, tope}, std::pair{40.0, cuenta}}) {
        m_registro.Cantidad = cantidad;
        m_registro.Bultos = cantidad;
        dialogos.olvido();
        abro().Aceptar();
        EXPECT_FALSE(aceptado()) << cantidad;
        EXPECT_EQ(textos(), QStringList{mensaje}) << cantidad;
    }
    // A note for a price difference asks no serial number at all.
    m_registro.DiferenciaPrecio = QStringLiteral("S");
    FRMArtFacCarga &d = abro();
    // Still 40 units and no numbers: the price difference turns the grid off and the count with
    // it.
    EXPECT_FALSE(d.TBLNumeroSerie()->isEnabled());
    dialogos.olvido();
    d.Aceptar();
    EXPECT_TRUE(aceptado()) << textos().join(QLatin1Char('|')).toStdString();
}

TEST_P(DialogoItemSeries, UnaSerieRepetidaEnOtraFilaSeRechazaYLaCuentaDebeCoincidir)
{
    m_registro.Cantidad = 2;
    m_registro.Bultos = 2;
    FRMArtFacCarga &d = abro();
    GrillaArreglo *series = d.TBLNumeroSerie();
    ASSERT_TRUE(series->isEnabled());
    EXPECT_TRUE(celda(series, 0, 0, QStringLiteral("S1")));
    // The copy is looked for in the whole grid and not just in the row or column being typed.
    EXPECT_FALSE(celda(series, 1, 3, QStringLiteral("S1")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Número de Serie Duplicado")});
    EXPECT_TRUE(d.SeriesItem()(1, 3).isEmpty());
    d.Aceptar();
    EXPECT_FALSE(aceptado());
    EXPECT_EQ(textos().last(),
              QStringLiteral("Números de serie Ingresados No coinciden con la cantidad."));
    EXPECT_EQ(QApplication::focusWidget(), series->Vista());
    EXPECT_TRUE(celda(series, 1, 3, QStringLiteral("S2")));
    d.Aceptar();
    ASSERT_TRUE(aceptado()) << textos().join(QLatin1Char('|')).toStdString();
    // A number keeps the place it was typed in, row times five plus column: 1 x 5 + 3 = 8. The
    // empty cells between are kept and not closed up.
    EXPECT_EQ(m_registro.Series[0], QStringLiteral("S1"));
    EXPECT_EQ(m_registro.Series[8], QStringLiteral("S2")) << "row 1, column 3";

    // A return takes a number the master never had, and refuses one that never went out.
    m_registro.EntradaSalida = QStringLiteral("E");
    // The record now carries S1 and S2 from the accepted line, and the next dialog opens on it, so
    // they are blanked first.
    m_registro.Series.fill(QString());
    FRMArtFacCarga &e = abro();
    dialogos.olvido();
    EXPECT_TRUE(celda(e.TBLNumeroSerie(), 0, 0, QStringLiteral("DEVUELTO")));
    EXPECT_TRUE(celda(e.TBLNumeroSerie(), 0, 1, QStringLiteral("V1")));
    EXPECT_FALSE(celda(e.TBLNumeroSerie(), 0, 2, QStringLiteral("S3")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Número de Serie No Vendido/Salido")});
}

TEST_P(DialogoItemSeries, LaConsultaDeSeriesLlenaHastaLaUltimaCeldaYDiceCuantasQuedaronAfuera)
{
    FRMArtFacCarga &d = abro();
    GrillaArreglo *series = d.TBLNumeroSerie();
    // Cell (7, 3) is number 38 of 0 to 39, so two cells are left for the three numbers chosen and
    // one stays out.
    series->setCeldaActual(7, 3);
    QString pedido;
    alMostrarse<FRMConsVarias>([&pedido](FRMConsVarias *v) {
        pedido = v->PedidoActual().titulo;
        v->Tabla()->SeleccionoFilas({0, 1, 2});
        v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    QTest::mousePress(series->Vista()->viewport(), Qt::RightButton);
    EXPECT_EQ(pedido, QStringLiteral("Consulta de Números de Serie"));
    EXPECT_EQ(d.SeriesItem()(7, 3), QStringLiteral("S1"));
    EXPECT_EQ(d.SeriesItem()(7, 4), QStringLiteral("S2")) << "the last cell takes one number";
    EXPECT_EQ(textos(), QStringList{GrillasItem::AvisoOmitidos(1)});
    EXPECT_EQ(series->FilaActual(), 7);
    EXPECT_EQ(series->ColumnaActual(), 4);
    // The lookup is asked through globals; they are left blank so that the next one does not start
    // with this request.
    EXPECT_TRUE(SubtipoConsulta.isEmpty());
    EXPECT_TRUE(RutinasGenerales::ParametrosTexto[0].isEmpty());
}

// An article tracked by dispatch and lot, two of them in deposit 01.
class DialogoItemDespachos : public DialogoItem
{
protected:
    void SetUp() override
    {
        DialogoItem::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        articulo({{QStringLiteral("DESPACHO"), QStringLiteral("S")},
                  {QStringLiteral("PARTIDA"), QStringLiteral("S")}});
        for (const auto &[d, p, vence, unidades] :
             {std::tuple{"D1", "P1", "2026-05-01", 4}, std::tuple{"D2", "P2", "2026-06-01", 5}}) {
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,FECHAVTO) "
                               "VALUES (?,?,?,?)"),
                {QStringLiteral("ART1"), QLatin1String(d), QLatin1String(p),
                 QDate::fromString(QLatin1String(vence), Qt::ISODate)}));
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                               "VALUES (?,?,?,?,?)"),
                {QStringLiteral("ART1"), QStringLiteral("01"), QLatin1String(d), QLatin1String(p),
                 unidades}));
        }
        m_registro.Articulo = QStringLiteral("ART1");
        m_registro.Precio = 100;
        // The voucher's rows are a global, given blank here and emptied in TearDown so that other
        // suites don't find them.
        ItemsComprobante.assign(401, {});
    }
    void TearDown() override
    {
        ItemsComprobante.clear();
        DialogoItem::TearDown();
    }
};

TEST_P(DialogoItemDespachos, SeProponeElDespachoConJustoLasUnidadesYSeControlaAlAceptar)
{
    m_registro.Cantidad = 5;
    m_registro.Bultos = 5;
    FRMArtFacCarga &d = abro();
    auto *despacho = en<QLineEdit>("TXTDespacho");
    auto *partida = en<QLineEdit>("TXTPartida");
    ASSERT_TRUE(despacho->isEnabled());
    // Gaining the focus is what starts the proposal, and the boxes may fill a moment later, so the
    // test waits for the text.
    despacho->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !despacho->text().isEmpty(); }, 2000));
    EXPECT_EQ(despacho->text() + QLatin1Char('/') + partida->text(), QStringLiteral("D2/P2"))
        << "D1 expires first but holds 4";
    // Without the dispatch lookup among the windows the lookup does nothing (a case before may
    // have registered the stock windows, the lookup with them).
    Ventanas::Retiro(QStringLiteral("FRMConsDespachos"));
    QTest::mousePress(despacho, Qt::RightButton);
    EXPECT_TRUE(despacho->isEnabled());
    EXPECT_EQ(despacho->text(), QStringLiteral("D2"));

    // The two are checked as a pair: D2 exists, but not with P9.
    partida->setText(QStringLiteral("P9"));
    d.Aceptar();
    EXPECT_FALSE(aceptado());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Despacho/Partida Inexistente")});
    dialogos.olvido();
    // D1 holds 4 for a line of 5, so the question names 1 as what is short; a No leaves the line
    // unaccepted.
    despacho->setText(QStringLiteral("D1"));
    partida->setText(QStringLiteral("P1"));
    dialogos.respondo(Respuesta::No);
    d.Aceptar();
    EXPECT_FALSE(aceptado());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Despacho/Partida Sin Stock en:1\n\n"
                                                   "Desea Continuar ?")});
    despacho->setText(QStringLiteral("D2"));
    partida->setText(QStringLiteral("P2"));
    d.Aceptar();
    ASSERT_TRUE(aceptado());
    EXPECT_EQ(m_registro.Despacho, QStringLiteral("D2"));
    EXPECT_EQ(m_registro.Partida, QStringLiteral("P2"));

    // A line without units blanks both and passes.
    m_registro.Cantidad = 0;
    // This pair doesn't exist and would be refused on a line with units; at 0 units it is dropped
    // without a message.
    m_registro.Despacho = QStringLiteral("D1");
    m_registro.Partida = QStringLiteral("XX");
    abro().Aceptar();
    ASSERT_TRUE(aceptado());
    EXPECT_TRUE(m_registro.Despacho.isEmpty());
    EXPECT_TRUE(m_registro.Partida.isEmpty());
}

TEST_P(DialogoItem, LaBusquedaRapidaSeCierraConElPrimerCancelarYElSegundoCierraElDialogo)
{
    articulo();
    FRMArtFacCarga &d = abro();
    // No code starts like this; the asterisk makes the box search the descriptions and open the
    // list instead of reading an article.
    tecleo(QStringLiteral("Torn*"));
    BrowseGrid *busqueda = d.TablaConsulta();
    ASSERT_TRUE(busqueda->isVisible());
    ASSERT_EQ(busqueda->CantidadFilas(), 1);
    d.reject();
    EXPECT_FALSE(busqueda->isVisible());
    EXPECT_TRUE(d.isVisible()) << "the first Cancel only closes the search";
    EXPECT_TRUE(en<QLineEdit>("TXTArticulo")->text().isEmpty());
    // Still blank, so the caller is told nothing when just the search was closed.
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    // Enter on the search's row takes its article.
    tecleo(QStringLiteral("Torn*"));
    ASSERT_TRUE(busqueda->isVisible());
    busqueda->setFilaActual(0);
    QTest::keyClick(busqueda->Vista(), Qt::Key_Return);
    EXPECT_FALSE(busqueda->isVisible());
    EXPECT_EQ(en<QLineEdit>("TXTArticulo")->text(), QStringLiteral("ART1"));
    EXPECT_EQ(en<QLineEdit>("TXTDescripcion")->text(), QStringLiteral("Tornillo"));
    d.reject();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Cancelar"));
    EXPECT_TRUE(m_registro.Articulo.isEmpty());
}

TEST_P(DialogoItem, LasConsultasDeArticulosSonLaDelMaestro)
{
    VentanasStock::Registro();
    articulo();
    articulo({{QStringLiteral("NUMERO"), QStringLiteral("ART2")},
              {QStringLiteral("DESCRIP"), QStringLiteral("Tuerca")}});
    // The rate of the line is passed on to the lookup, which is checked below through
    // CotizacionUsada().
    m_registro.Cotizacion = 7;
    FRMArtFacCarga &d = abro();
    auto *campo = en<QLineEdit>("TXTArticulo");
    // The lookup button takes the article chosen, and Enter runs on it.
    QString subtipo;
    double cotizacion = 0;
    alMostrarse<FRMConsultaArticulos>([&](FRMConsultaArticulos *c) {
        subtipo = SubtipoConsulta;
        cotizacion = c->CotizacionUsada();
        c->Tabla()->setFilaActual(1);
        c->Aceptar();
    });
    QTest::mousePress(campo, Qt::RightButton);
    EXPECT_EQ(campo->text(), QStringLiteral("ART2"));
    EXPECT_EQ(en<QLineEdit>("TXTDescripcion")->text(), QStringLiteral("Tuerca"));
    EXPECT_DOUBLE_EQ(cotizacion, 7);
    EXPECT_TRUE(campo->isEnabled());

    // F2 opens it as a query in invoicing mode: its answer is not taken.
    bool abierta = false;
    alMostrarse<FRMConsultaArticulos>([&](FRMConsultaArticulos *c) {
        abierta = true;
        subtipo = SubtipoConsulta;
        // Row 0 is ART1 and would replace ART2 in the box if the answer of a lookup opened by F2
        // were taken.
        c->Tabla()->setFilaActual(0);
        c->Aceptar();
    });
    campo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(campo, Qt::Key_F2);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(campo->text(), QStringLiteral("ART2"));
    EXPECT_TRUE(d.isVisible());
    // The window registry outlives the test, so the lookup is taken out again for the cases that
    // follow.
    Ventanas::Retiro(QStringLiteral("FRMConsultaArticulos"));
}

TEST_P(DialogoItem, LosCamposDeCadaInstalacionSeMuestranYVuelvenEnLaLinea)
{
    articulo({{QStringLiteral("AUXILIAR2"), QStringLiteral("S")}});
    struct Caso
    {
        const char *nmod;
        const char *campo;    // the field shown
        const char *etiqueta; // its caption
        const char *tecleado; // typed into it; empty: a number 3
        double bultos;
        double unidades;   // of the line accepted
        const char *texto; // TextoAdicional written back
        double bonificada;
    };
    // What the dialog makes of the input: a 0 is raised to 1 in the second row, 1234567 is cut to
    // its first five characters in the third, and in the fourth 2 packages of 100x30 give 2 x 0.3
    // = 0.6 units. An empty caption means that none is looked for.
    const Caso casos[] = {
        {"TEZV", "TXTCantidadBonificada", "Cantidad &Bonificada", "", 5, 5, "", 3},
        {"ZOBE", "TXTCantidadBonificada", "&Dias", "0", 5, 5, "", 1},
        {"BUDU", "TXTMotor", "&Largo", "1234567", 5, 5, "12345", 0},
        {"RAGZ", "TXTMotor", "&Medidas", "100x30", 2, 0.6, "100x30", 0},
        {"HOLV", "CHKRemitir", "", "", 5, 5, "Si", 0},
    };
    for (const Caso &k : casos) {
        // The dialog picks its extra field by this global, so it has to be set before abro()
        // builds it.
        DatosGenerales.NMOD = QLatin1String(k.nmod);
        m_registro = RegistroItem{};
        m_registro.Deposito = QStringLiteral("01");
        m_registro.Lista = QStringLiteral("01");
        m_registro.TipoComprobante = QStringLiteral("FC");
        FRMArtFacCarga &d = abro();
        tecleo(QStringLiteral("ART1"));
        en<EditNumero>("TXTCantidad")->setValor(k.bultos);
        en<EditNumero>("TXTBultos")->setValor(k.bultos);
        QWidget *campo = d.Control(QLatin1String(k.campo));
        EXPECT_TRUE(campo->isVisible()) << k.nmod;
        if (*k.etiqueta != '\0') {
            const QLabel *etiqueta =
                d.findChild<QLabel *>(QStringLiteral("LBL") + QLatin1String(k.campo));
            ASSERT_NE(etiqueta, nullptr) << k.nmod;
            EXPECT_EQ(etiqueta->text(), QString::fromUtf8(k.etiqueta)) << k.nmod;
        }
        // EditNumero is a QLineEdit too, so the outer test lets both through and the inner one
        // picks out the number boxes; the check box falls to the else.
        if (auto *texto = qobject_cast<QLineEdit *>(campo)) {
            if (auto *numero = qobject_cast<EditNumero *>(campo))
                numero->setValor(*k.tecleado == '\0' ? 3
                                                     : QString::fromLatin1(k.tecleado).toDouble());
            else
                QTest::keyClicks(texto, QLatin1String(k.tecleado));
        } else {
            EXPECT_TRUE(qobject_cast<QCheckBox *>(campo)->isChecked())
                << k.nmod << ": an article whose second auxiliary is S is delivered";
        }
        d.Aceptar();
        ASSERT_TRUE(aceptado()) << k.nmod << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_DOUBLE_EQ(m_registro.Cantidad, k.unidades) << k.nmod;
        EXPECT_EQ(m_registro.TextoAdicional, QLatin1String(k.texto)) << k.nmod;
        EXPECT_DOUBLE_EQ(m_registro.CantidadBonificada, k.bonificada) << k.nmod;
    }
    // A waybill is cleared from an article that travels without one.
    DatosGenerales.NMOD = QStringLiteral("SARP");
    m_registro.Articulo = QStringLiteral("ART1");
    m_registro.Cantidad = 1;
    m_registro.Bultos = 1;
    m_registro.NumeroGuia = QStringLiteral("G-1");
    m_registro.FechaGuia = 46000;
    m_registro.OrigenGuia = QStringLiteral("BA");
    m_registro.DestinoGuia = QStringLiteral("CB");
    abro().Aceptar();
    ASSERT_TRUE(aceptado());
    EXPECT_TRUE(m_registro.NumeroGuia.isEmpty());
    EXPECT_EQ(m_registro.FechaGuia, 0);
    EXPECT_TRUE(m_registro.OrigenGuia.isEmpty());
    EXPECT_TRUE(m_registro.DestinoGuia.isEmpty());
    // One that travels with a waybill takes it on Accept; a waybill not confirmed keeps the
    // line open, and the one confirmed is the line's.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET AUXILIAR1='S' WHERE NUMERO='ART1'"));
    m_registro.NumeroGuia = QStringLiteral("G-1");
    m_registro.FechaGuia = 46000;
    FRMArtFacCarga &conGuia = abro();
    QString propuesto;
    // Accept opens the waybill window by itself and proposes the number the record came with.
    // Leaving it with reject() does not close the line: the dialog stays, with the focus on its
    // Accept button, ready for another try.
    alMostrarse<FRMDatosGuia>([&](FRMDatosGuia *g) {
        propuesto = g->findChild<QLineEdit *>(QStringLiteral("TXTNumeroGuia"))->text();
        g->reject();
    });
    conGuia.Aceptar();
    EXPECT_EQ(propuesto, QStringLiteral("G-1"));
    EXPECT_FALSE(aceptado());
    EXPECT_TRUE(conGuia.isVisible());
    EXPECT_EQ(conGuia.focusWidget(),
              conGuia.findChild<QPushButton *>(QStringLiteral("CMDAceptar")));
    alMostrarse<FRMDatosGuia>([](FRMDatosGuia *g) {
        EXPECT_EQ(g->findChild<EditFecha *>(QStringLiteral("TXTFechaGuia"))->Valor(),
                  QDate(2025, 12, 9)); // day 46000
        g->findChild<QLineEdit *>(QStringLiteral("TXTNumeroGuia"))
            ->setText(QStringLiteral("G-2002"));
        g->findChild<EditFecha *>(QStringLiteral("TXTFechaGuia"))->setValor(QDate(2026, 3, 2));
        // Typed with keys, as a user would; ROSARIO ends up in the line as ROSA.
        QTest::keyClicks(g->findChild<QLineEdit *>(QStringLiteral("TXTOrigenGuia")),
                         QStringLiteral("ROSARIO"));
        g->findChild<QLineEdit *>(QStringLiteral("TXTDestinoGuia"))->setText(QStringLiteral("MZA"));
        g->Acepto();
    });
    conGuia.Aceptar();
    ASSERT_TRUE(aceptado());
    EXPECT_EQ(m_registro.NumeroGuia, QStringLiteral("G-2002"));
    // 2 March 2026 is 83 days after 9 December 2025, day 46000.
    EXPECT_EQ(m_registro.FechaGuia, 46083);
    EXPECT_EQ(m_registro.OrigenGuia, QStringLiteral("ROSA")) << "four characters";
    EXPECT_EQ(m_registro.DestinoGuia, QStringLiteral("MZA"));
    // Without an installation none of them shows.
    DatosGenerales.NMOD = m_nmod;
    FRMArtFacCarga &d = abro();
    for (const char *oculto : {"TXTFecIte", "TXTCantidadBonificada", "TXTMotor", "CHKRemitir"})
        EXPECT_FALSE(d.Control(QLatin1String(oculto))->isVisible()) << oculto;
}

TEST_P(DialogoItem, UnaLineaQueSeAceptaSolaSeQuedaAbiertaSiUnControlFalla)
{
    articulo();
    opciones({24});
    m_registro.Articulo = QStringLiteral("ART1");
    m_registro.Cantidad = 2;
    m_registro.Bultos = 2;
    // With this flag the dialog accepts itself once it is shown, which is why nothing calls
    // Aceptar() here and the test waits for the message.
    m_registro.AceptarAutomatico = QStringLiteral("S");
    m_registro.Precio = 0;
    FRMArtFacCarga &d = abro();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogos.mostrados().isEmpty(); }, 2000));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("El precio no puede ser menor o igual a cero")});
    EXPECT_FALSE(aceptado());
    EXPECT_TRUE(d.isVisible());
    // The flag is turned off in the caller's record although the line wasn't accepted, so the
    // dialog stays in the user's hands and doesn't try again; the second half has to set it once
    // more.
    EXPECT_EQ(m_registro.AceptarAutomatico, QStringLiteral("N"));
    EXPECT_EQ(QApplication::focusWidget(), d.Control(QStringLiteral("TXTPrecio")));
    // Without the bar a price of 0 is taken, by itself.
    opciones({});
    m_registro.AceptarAutomatico = QStringLiteral("S");
    abro(false);
    EXPECT_TRUE(QTest::qWaitFor([this] { return aceptado(); }, 2000));
}

TEST(CargaDeItem, ElCodigoDeBalanzaYLasMedidasSeLeenPorSusReglas)
{
    struct Balanza
    {
        const char *texto;
        const char *articulo; // nullptr: not a scale code
        double bultos;
    };
    // Thirteen digits: the prefix, five of article, five of quantity and a last one that plays no
    // part in the result. Prefix 20 gives thousandths, 01250 being 1.25, and 24 whole units, 00007
    // being 7. Prefix 25, a length of twelve or a letter among the digits makes it no scale code.
    for (const Balanza &b :
         {Balanza{"2012345012505", "12345", 1.25}, Balanza{"2412345000072", "12345", 7},
          Balanza{"2512345000072", nullptr, 0}, Balanza{"201234501250", nullptr, 0},
          Balanza{"20123450A2505", nullptr, 0}}) {
        const std::optional<CargaItem::CodigoBalanza> c =
            CargaItem::LeoCodigoBalanza(QLatin1String(b.texto));
        ASSERT_EQ(c.has_value(), b.articulo != nullptr) << b.texto;
        if (c) {
            EXPECT_EQ(c->articulo, QLatin1String(b.articulo)) << b.texto;
            EXPECT_DOUBLE_EQ(c->bultos, b.bultos) << b.texto;
        }
    }
    struct Medidas
    {
        const char *texto;
        std::optional<double> factor;
    };
    // Measures are in hundredths and multiplied: 100x30 is 1.00 x 0.30 = 0.3 and 200X50 is 1. An
    // empty text has factor 1, whereas a lone number has no factor at all, which is not the same
    // as 1.
    for (const Medidas &m : {Medidas{"", 1.0}, Medidas{"200X50", 1.0}, Medidas{"100x30", 0.3},
                             Medidas{"30+20", 1.0}, Medidas{"120", std::nullopt}})
        EXPECT_EQ(CargaItem::FactorMedidas(QLatin1String(m.texto)), m.factor) << m.texto;
    // The numbers of a lookup fill the cells left from where it starts.
    const QString tres = QStringLiteral("A").leftJustified(15) +
                         QStringLiteral("B").leftJustified(15) + QStringLiteral("C");
    // Each number takes 15 characters and the last may be shorter. Of the 40 cells, a start at 38
    // leaves room for two, so A and B go in and C is counted as left out; from 39 two are.
    EXPECT_EQ(CargaItem::RepartoRespuesta(tres, 0).numeros.size(), 3u);
    EXPECT_EQ(CargaItem::RepartoRespuesta(tres, 38).numeros,
              (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(CargaItem::RepartoRespuesta(tres, 38).omitidos, 1);
    EXPECT_EQ(CargaItem::RepartoRespuesta(tres, 39).omitidos, 2);
}

// A TEST_P suite needs an instantiation of its own even when it derives from another; the last
// test of the file is a plain TEST and has none.
TMOX_MOTORES_DE_PRUEBA(DialogoItem);
TMOX_MOTORES_DE_PRUEBA(DialogoItemAvisado);
TMOX_MOTORES_DE_PRUEBA(DialogoItemTalles);
TMOX_MOTORES_DE_PRUEBA(DialogoItemSeries);
TMOX_MOTORES_DE_PRUEBA(DialogoItemDespachos);

} // namespace
