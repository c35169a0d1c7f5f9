// The catalog generator window offscreen, on each engine of the company: a missing catalog
// made empty on request and its defaults, the settings of a run read back when the window
// opens again, the message table, the order-file fields moved up and down, and the checks of
// "&Aceptar" with the tab and field each names.

#include "ArchivosCatalogo.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EstacionDePrueba.h"
#include "FRMGeneracionCatalogoPedidos.h"
#include "FilasDeCatalogo.h"
#include "GrillaArreglo.h"
#include "ListaDeSeleccion.h"
#include "TablaDeCampos.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Runs the real window against a test company with four price lists and one customer. The static
// helpers find controls by name and act through them, so that the tests go the way a user would,
// and give lists and messages back as texts that compare in one line.
class VentanaCatalogo : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before the company's data is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI20001"), funcionTablas({{1, "Mayorista"}}));
        filaTablas(QStringLiteral("SI20002"), funcionTablas({{1, "Minorista"}}));
        filaTablas(QStringLiteral("SI20003"), funcionTablas({{1, "Dólares"}}));
        // Field 17 of the SI201 rows tells the lists apart. Lists 01 and 02 share "L N" and may be
        // chosen together; 03 has another first letter, which makes it a different currency, and
        // 04 another second letter, which makes it differ in taxes. The checks of "&Aceptar"
        // depend on these differences.
        filaTablas(QStringLiteral("SI20101"), funcionTablas({{1, "Mayorista"}, {17, "L N"}}));
        filaTablas(QStringLiteral("SI20004"), funcionTablas({{1, "Con impuestos"}}));
        filaTablas(QStringLiteral("SI20102"), funcionTablas({{1, "Minorista"}, {17, "L N"}}));
        filaTablas(QStringLiteral("SI20103"), funcionTablas({{1, "Dólares"}, {17, "E N"}}));
        filaTablas(QStringLiteral("SI20104"), funcionTablas({{1, "Con impuestos"}, {17, "L S"}}));
        m_estructura = std::exchange(DatosGenerales.EstructuraClientes, QStringLiteral("17"));
        // The number is stored with seven digits, while the tests type just 12. Finding this
        // customer therefore also proves that the typed number is completed.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CATEGORIA) VALUES "
                               "('0000012', 'Almacén Doce', 'C')"));
        catalogo.DirectorioEmpresa = base->carpeta();
    }
    // The window with an empty catalog made on its offer.
    std::unique_ptr<FRMGeneracionCatalogoPedidos> abro(bool crear = true)
    {
        // The answers must be queued before the window is built, as the questions come up while it
        // opens: first the notice of the missing catalog, then the offer to make one. With a
        // catalog already there nothing is queued, because an unused answer could be taken by a
        // later question. Pass false to queue other answers, as the test of the refused offer
        // does.
        if (crear && !ArchivosCatalogo::Existe(base->carpeta(), ArchivosCatalogo::kCatalogo)) {
            dialogos.respondo(Dialogos::Respuesta::Aceptar);
            dialogos.respondo(Dialogos::Respuesta::Si);
        }
        auto v = std::make_unique<FRMGeneracionCatalogoPedidos>();
        v->show();
        // Focus is only reported for the active window, and several tests check which control has
        // it, so the window must be active before it is handed over.
        QApplication::setActiveWindow(v.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.get()));
        return v;
    }
    static ListaDeSeleccion *lista(FRMGeneracionCatalogoPedidos &v, const char *nombre)
    {
        return v.CamposVentana().Control<ListaDeSeleccion>(QLatin1String(nombre));
    }
    // Texts of the chosen entries only, in list order.
    static QStringList elegidos(ListaDeSeleccion *l)
    {
        QStringList r;
        for (int n = 0; n < l->ListCount(); ++n)
            if (l->Selected(n))
                r << l->List(n);
        return r;
    }
    // Every entry in list order, with a star after the chosen ones, so a single comparison covers
    // both the order and the choice: "Descripción*" is chosen, "Marca" is not.
    static QStringList entradas(ListaDeSeleccion *l)
    {
        QStringList r;
        for (int n = 0; n < l->ListCount(); ++n)
            r << l->List(n) + (l->Selected(n) ? QStringLiteral("*") : QString());
        return r;
    }
    static void marco(FRMGeneracionCatalogoPedidos &v, const char *nombre, bool si)
    {
        v.CamposVentana().Control<QCheckBox>(QLatin1String(nombre))->setChecked(si);
    }
    // Fills the message form and presses its button, so the window's own checks apply and a
    // message may be refused; callers look at the table or the dialogs to know. The destination is
    // "T" for everyone or "P" for the one customer given.
    static void mensaje(FRMGeneracionCatalogoPedidos &v, const QString &destino,
                        const QString &cliente, const QString &texto)
    {
        Campos::Tabla &c = v.CamposVentana();
        c.Control<ComboMultiColumna>(QStringLiteral("COMDestino"))->setValor(destino);
        c.setValor(QStringLiteral("TXTCliente"), cliente);
        c.Control<QPlainTextEdit>(QStringLiteral("TXTTexto"))->setPlainText(texto);
        c.Control<QPushButton>(QStringLiteral("CMDAgregarMensaje"))->click();
    }
    // Gives each used row as text|recipient|number, from the top of the table, skipping the empty
    // ones. The number is blank until the message has been stored in the catalog, so a new one
    // ends in a bar.
    static QStringList textos(FRMGeneracionCatalogoPedidos &v)
    {
        QStringList r;
        for (int n = 0; n < FRMGeneracionCatalogoPedidos::kMensajes; ++n)
            if (!v.Mensajes().Vacia(n))
                r << v.Mensajes()(n, FRMGeneracionCatalogoPedidos::kTexto) + QLatin1Char('|') +
                         v.Mensajes()(n, FRMGeneracionCatalogoPedidos::kDestinatario) +
                         QLatin1Char('|') + v.Mensajes()(n, FRMGeneracionCatalogoPedidos::kId);
        return r;
    }
    static QTabWidget *pestanias(FRMGeneracionCatalogoPedidos &v)
    {
        return v.findChild<QTabWidget *>(QStringLiteral("SSIndexTab1"));
    }
    static QPushButton *boton(FRMGeneracionCatalogoPedidos &v, const char *nombre)
    {
        return v.findChild<QPushButton *>(QLatin1String(nombre));
    }

    // A connection of the test's own to the company folder, used to read the catalog's tables
    // directly and not through the window that wrote them.
    clsConexion catalogo;
    QString m_estructura;
};

TEST_P(VentanaCatalogo, AMissingCatalogIsToldAndMadeEmptyOnRequestWithTheDefaultSettings)
{
    {
        // The offer is refused here: Aceptar closes the notice and No declines the empty catalog.
        // The block ends this window before a second one opens in the same folder.
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        dialogos.respondo(Dialogos::Respuesta::No);
        auto v = abro(false);
        // value(0) gives an empty text if no dialog came up, so the test fails with a message and
        // does not read past the end of the list.
        EXPECT_EQ(dialogos.textos().value(0),
                  QStringLiteral("No se Encontró el Catálogo de Productos y Precios.\n\nCopie el "
                                 "archivo 'Kpar7Cat.mdb' a la carpeta:\n\n") +
                      base->carpeta());
        EXPECT_FALSE(ArchivosCatalogo::Existe(base->carpeta(), ArchivosCatalogo::kCatalogo));
        EXPECT_FALSE(v->CatalogoAbierto());
        // Tab 4 is where the button is enabled once a catalog is open, so finding it disabled here
        // is due to the missing catalog and not to the tab.
        pestanias(*v)->setCurrentIndex(4);
        EXPECT_FALSE(boton(*v, "CMDAceptar")->isEnabled());
        EXPECT_EQ(lista(*v, "LSTColumnas")->ListCount(), 0);
        // Without a catalog there are no stored lists to go by and the four of the company are
        // chosen; once an empty one exists, only 01 is, as checked further down.
        EXPECT_EQ(elegidos(lista(*v, "LSTListas")).size(), 4) << "every list starts chosen";
    }
    dialogos.olvido();
    auto v = abro();
    EXPECT_TRUE(v->CatalogoAbierto());
    EXPECT_EQ(pestanias(*v)->currentIndex(), 0);
    EXPECT_FALSE(boton(*v, "CMDAceptar")->isEnabled());
    // The button follows the tab in both directions: off on tab 0, on when reaching 4, and off
    // again on going back to 3.
    pestanias(*v)->setCurrentIndex(4);
    EXPECT_TRUE(boton(*v, "CMDAceptar")->isEnabled());
    pestanias(*v)->setCurrentIndex(3);
    EXPECT_FALSE(boton(*v, "CMDAceptar")->isEnabled());
    Campos::Tabla &c = v->CamposVentana();
    EXPECT_TRUE(c.Control<QCheckBox>(QStringLiteral("CHKIncluirDescuento"))->isChecked());
    EXPECT_TRUE(c.Control<QCheckBox>(QStringLiteral("CHKIncluirBonificacion"))->isChecked());
    EXPECT_FALSE(c.Control<QCheckBox>(QStringLiteral("CHKIncluirImagen"))->isChecked());
    // The default settings of a catalog with no rows, now seen through the controls: list 01,
    // prefix "Pedido" and 0 days.
    EXPECT_EQ(elegidos(lista(*v, "LSTListas")), QStringList{QStringLiteral("01-Mayorista")});
    EXPECT_EQ(c.Valor(QStringLiteral("TXTPrefijo")).toString(), QStringLiteral("Pedido"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTDias")).toDouble(), 0.0);
    EXPECT_EQ(elegidos(lista(*v, "LSTCampos")),
              QStringList({"Código", "Descripción", "Marca", "Alícuota de I.V.A.",
                           "Precio de Venta"}));
    EXPECT_EQ(lista(*v, "LSTColumnas")->ListCount(), 19);
    EXPECT_TRUE(elegidos(lista(*v, "LSTColumnas")).isEmpty());
}

TEST_P(VentanaCatalogo, ARunWritesTheSettingsAndMessagesThatTheWindowReadsBackWhenItOpens)
{
    {
        auto v = abro();
        Campos::Tabla &c = v->CamposVentana();
        c.setValor(QStringLiteral("TXTContacto"), QStringLiteral("Marta Ibáñez"));
        c.setValor(QStringLiteral("TXTFax"), QString());
        c.setValor(QStringLiteral("TXTTelefonos"), QStringLiteral("4444-5555"));
        // Choosing the protocol enables the fields it uses and disables the others at once, so F
        // has to be set before the ftp fields are filled.
        c.Control<ComboMultiColumna>(QStringLiteral("COMProtocolo"))->setValor(QStringLiteral("F"));
        EXPECT_FALSE(c.Control(QStringLiteral("TXTHTTPDownload"))->isEnabled());
        EXPECT_TRUE(c.Control(QStringLiteral("TXTFTPPassword"))->isEnabled());
        c.setValor(QStringLiteral("TXTFTPServidor"), QStringLiteral("ftp.ejemplo.com.ar"));
        c.setValor(QStringLiteral("TXTFTPCarpeta"), QStringLiteral("/pub"));
        c.setValor(QStringLiteral("TXTFTPUsuario"), QStringLiteral("bajada"));
        c.setValor(QStringLiteral("TXTFTPPassword"), QStringLiteral("s3cr3t"));
        marco(*v, "CHKEstadisticasVendedores", true);
        marco(*v, "CHKListaClientes", true);
        marco(*v, "CHKIncluirDescuento", false);
        ListaDeSeleccion *columnas = lista(*v, "LSTColumnas");
        // The two are chosen out of order and "Cliente" is then moved up one place, from 14 to 13.
        // It still comes after "Código", so the order expected on reopening is "Código", "Cliente"
        // and then the fields not chosen.
        columnas->setSelected(14, true); // "Cliente"
        columnas->setSelected(0, true);  // "Código"
        columnas->setListIndex(14);
        c.Control<QPushButton>(QStringLiteral("CMDSubirBajar_0"))->click();
        c.setValor(QStringLiteral("TXTVersion"), QStringLiteral("7"));
        // It must be later than today: the window refuses today's date, and the catalog would not
        // keep it.
        c.setValor(QStringLiteral("TXTCatalogoVigencia"), QDate::currentDate().addDays(30));
        c.Control<EditNumero>(QStringLiteral("TXTDias"))->setValor(15);
        // Adds list 02 to the default 01, a pair accepted because both have the same currency and
        // taxes.
        lista(*v, "LSTListas")->setSelected(1, true);
        // Forgets the dialogs of the opening, so that the check after the two messages sees only
        // those that the messages themselves might raise.
        dialogos.olvido();
        mensaje(*v, QStringLiteral("T"), {}, QStringLiteral("Para todos"));
        mensaje(*v, QStringLiteral("P"), QStringLiteral("12"), QStringLiteral("Para el 12"));
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.textos().join(';').toStdString();
        // The newest message is on top. The customer typed as 12 appears by name, and the numbers
        // are blank because nothing has been stored yet.
        EXPECT_EQ(textos(*v), QStringList({"Para el 12|Almacén Doce|", "Para todos|Todas las "
                                                                       "Categorías|"}));
        pestanias(*v)->setCurrentIndex(4);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        boton(*v, "CMDAceptar")->click();
        // Position 0 is the question answered with Si, so the end of the run is the second dialog.
        // If a check stopped it, its text would be here instead, and the failure lists them all.
        EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Proceso Terminado."))
            << dialogos.textos().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boton(*v, "CMDCancelar")->hasFocus());
    }
    // By number, the messages are in the order entered, the reverse of the table. The one for
    // everyone has no customer, and the other keeps the full 0000012.
    EXPECT_EQ(FilasDeCatalogo(catalogo, QStringLiteral("SELECT CLIENTE, MENSAJE, DESTINO FROM "
                                                       "MENSAJES ORDER BY ID")),
              QStringLiteral("|Para todos|T;0000012|Para el 12|P"));
    // A run that writes leaves this file behind, which is why the tests of refused runs look for
    // its absence.
    EXPECT_TRUE(QFile::exists(base->carpeta() + ArchivosCatalogo::kRespaldo));

    dialogos.olvido();
    auto v = abro();
    // The catalog now exists, so opening must not ask anything; abro queued no answers either.
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.textos().join(';').toStdString();
    Campos::Tabla &c = v->CamposVentana();
    EXPECT_EQ(c.Valor(QStringLiteral("TXTContacto")).toString(), QStringLiteral("Marta Ibáñez"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTTelefonos")).toString(), QStringLiteral("4444-5555"));
    EXPECT_EQ(c.Control<ComboMultiColumna>(QStringLiteral("COMProtocolo"))->Valor(),
              QStringLiteral("F"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTFTPPassword")).toString(), QStringLiteral("s3cr3t"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTFTPCarpeta")).toString(), QStringLiteral("/pub"));
    EXPECT_TRUE(c.Control<QCheckBox>(QStringLiteral("CHKEstadisticasVendedores"))->isChecked());
    EXPECT_FALSE(c.Control<QCheckBox>(QStringLiteral("CHKEstadisticasClientes"))->isChecked());
    EXPECT_TRUE(c.Control<QCheckBox>(QStringLiteral("CHKListaClientes"))->isChecked());
    EXPECT_FALSE(c.Control<QCheckBox>(QStringLiteral("CHKIncluirDescuento"))->isChecked());
    EXPECT_EQ(c.Valor(QStringLiteral("TXTVersion")).toString(), QStringLiteral("7"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTCatalogoVigencia")).toDate(),
              QDate::currentDate().addDays(30));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTDias")).toDouble(), 15.0);
    EXPECT_EQ(elegidos(lista(*v, "LSTListas")),
              QStringList({QStringLiteral("01-Mayorista"), QStringLiteral("02-Minorista")}));
    EXPECT_EQ(entradas(lista(*v, "LSTColumnas")).mid(0, 3),
              QStringList({"Código*", "Cliente*", "Descripción"}))
        << "the chosen fields first, in their order";
    // Entered in one second, they come back in the order they were entered, with their numbers.
    EXPECT_EQ(textos(*v),
              QStringList({"Para el 12|Almacén Doce|2", "Para todos|Todas las Categorías|1"}));
}

TEST_P(VentanaCatalogo, TheMessageTableKeepsThirtyNewestFirstEditsDeletesAndEmpties)
{
    auto v = abro();
    // One more than the table holds: m31 ends on top, m2 at the bottom, and m1 is gone.
    for (int n = 1; n <= 31; ++n)
        mensaje(*v, QStringLiteral("T"), {}, QStringLiteral("m%1").arg(n));
    QStringList t = textos(*v);
    ASSERT_EQ(t.size(), 30);
    EXPECT_TRUE(t.first().startsWith(QStringLiteral("m31|")));
    EXPECT_TRUE(t.last().startsWith(QStringLiteral("m2|"))) << "the 31st dropped the oldest";

    // A message not yet in the catalog has no number: changed, it is stored as a new one.
    v->ModificoMensaje(29);
    // Row 29 is the last of the thirty, so the form must now hold the text of the oldest message
    // kept, m2.
    EXPECT_EQ(v->CamposVentana().Control<QPlainTextEdit>(QStringLiteral("TXTTexto"))->toPlainText(),
              QStringLiteral("m2"));
    mensaje(*v, QStringLiteral("T"), {}, QStringLiteral("otra vez"));
    EXPECT_TRUE(textos(*v).first().startsWith(QStringLiteral("otra vez|")));

    // An individual message needs a customer that exists.
    dialogos.olvido();
    // No customer 0000099 exists, so the message must not reach the top of the table and the user
    // must be told.
    mensaje(*v, QStringLiteral("P"), QStringLiteral("99"), QStringLiteral("a nadie"));
    EXPECT_FALSE(textos(*v).first().startsWith(QStringLiteral("a nadie")));
    EXPECT_FALSE(dialogos.mostrados().isEmpty());

    // The key goes to the table's view, which needs the focus, a current cell and a selected row
    // for Delete to have something to act on. The Si is queued first because the question comes up
    // while the key is being handled.
    QTableView *vista = v->TablaMensajes()->Vista();
    vista->setFocus();
    vista->setCurrentIndex(vista->model()->index(0, 0));
    vista->selectRow(0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(vista, Qt::Key_Delete);
    EXPECT_TRUE(textos(*v).first().startsWith(QStringLiteral("m31|")));
    EXPECT_EQ(textos(*v).size(), 29);

    // The same call is made twice: No must leave the 29 messages and Si must clear them, which
    // shows that the answer is obeyed and not merely asked for.
    dialogos.respondo(Dialogos::Respuesta::No);
    v->EliminoTodosLosMensajes();
    EXPECT_EQ(textos(*v).size(), 29);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->EliminoTodosLosMensajes();
    EXPECT_TRUE(textos(*v).isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Mensajes"));
}

TEST_P(VentanaCatalogo, TheOrderFileFieldsMoveUpAndDownKeepingTheirChoice)
{
    auto v = abro();
    ListaDeSeleccion *l = lista(*v, "LSTColumnas");
    QPushButton *subir = v->CamposVentana().Control<QPushButton>(QStringLiteral("CMDSubirBajar_0"));
    QPushButton *bajar = v->CamposVentana().Control<QPushButton>(QStringLiteral("CMDSubirBajar_1"));
    // With the first entry current there is nothing above it, so only moving down is allowed; at
    // index 18, the last of the 19 fields, it is the reverse.
    EXPECT_FALSE(subir->isEnabled());
    EXPECT_TRUE(bajar->isEnabled());
    // "Descripción" goes from place 1 to 2 and changes with "Marca". Both its mark and the current
    // position must go with it, so that pressing again would move the same field on.
    l->setSelected(1, true);
    l->setListIndex(1);
    bajar->click();
    EXPECT_EQ(entradas(l).mid(0, 3), QStringList({"Código", "Marca", "Descripción*"}));
    EXPECT_EQ(l->ListIndex(), 2);
    l->setListIndex(18);
    EXPECT_FALSE(bajar->isEnabled());
    EXPECT_TRUE(subir->isEnabled());
}

TEST_P(VentanaCatalogo, AcceptsChecksStopAtTheTabAndFieldAtFaultBeforeAnythingIsWritten)
{
    const QDate hoy = QDate::currentDate();
    // preparo spoils one thing in a window that is otherwise ready to accept; mensaje, pestania
    // and foco are the warning, the tab and the control where the check must leave the user.
    struct Caso
    {
        const char *nombre;
        std::function<void(Campos::Tabla &, ListaDeSeleccion &)> preparo;
        const char *mensaje;
        int pestania;
        const char *foco;
    };
    const Caso casos[] = {
        {"http without a link",
         [](Campos::Tabla &c, ListaDeSeleccion &) {
             c.Control<ComboMultiColumna>(QStringLiteral("COMProtocolo"))
                 ->setValor(QStringLiteral("H"));
         },
         "No se ha Ingresado el Link http.", 0, "TXTHTTPDownload"},
        {"ftp without a server",
         [](Campos::Tabla &c, ListaDeSeleccion &) {
             c.Control<ComboMultiColumna>(QStringLiteral("COMProtocolo"))
                 ->setValor(QStringLiteral("F"));
             // The folder is given so that the server is the only thing missing; the next case
             // does the opposite.
             c.setValor(QStringLiteral("TXTFTPCarpeta"), QStringLiteral("/pub"));
         },
         "No se ha Ingresado el Servidor ftp.", 0, "TXTFTPServidor"},
        {"ftp without a folder",
         [](Campos::Tabla &c, ListaDeSeleccion &) {
             c.Control<ComboMultiColumna>(QStringLiteral("COMProtocolo"))
                 ->setValor(QStringLiteral("F"));
             c.setValor(QStringLiteral("TXTFTPServidor"), QStringLiteral("ftp.ejemplo.com"));
         },
         "No se ha Ingresado la Carpeta ftp.", 0, "TXTFTPCarpeta"},
        {"forced update today",
         [hoy](Campos::Tabla &c, ListaDeSeleccion &) {
             // Today is the nearest date that must be refused, for the forced update here and for
             // the validity in the next case.
             c.setValor(QStringLiteral("TXTFechaVigencia"), hoy);
         },
         "La Fecha de Actualización del Catálogo es Menor que la del Día.", 4,
         "TXTFechaVigencia"},
        {"validity today",
         [hoy](Campos::Tabla &c, ListaDeSeleccion &) {
             c.setValor(QStringLiteral("TXTCatalogoVigencia"), hoy);
         },
         "La Fecha de Vigencia del Catálogo es Menor que la del Día.", 4, "TXTCatalogoVigencia"},
        {"order-file fields without a prefix",
         [](Campos::Tabla &c, ListaDeSeleccion &) {
             // The prefix is required once a field is chosen for the order file, and one of blanks
             // counts as missing.
             c.Control<ListaDeSeleccion>(QStringLiteral("LSTColumnas"))->setSelected(3, true);
             c.setValor(QStringLiteral("TXTPrefijo"), QStringLiteral("  "));
         },
         "No se ha Seleccionado el Prefijo del Archívo txt.", 2, "TXTPrefijo"},
        {"lists of two currencies",
         [](Campos::Tabla &, ListaDeSeleccion &l) { l.setSelected(2, true); },
         "Todas las listas de precios seleccionadas deben ser de la misma moneda.", 4,
         "LSTListas"},
        {"lists with and without taxes",
         [](Campos::Tabla &, ListaDeSeleccion &l) { l.setSelected(3, true); },
         "Todas las listas de precios seleccionadas deben incluir o no impuestos.", 4,
         "LSTListas"},
    };
    // The first pass makes the empty catalog and the rest open the same one. As no case may write,
    // each starts again from the defaults, with list 01 chosen; that is why adding list 03 or 04
    // is enough to cause a clash.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto v = abro();
        caso.preparo(v->CamposVentana(), *lista(*v, "LSTListas"));
        // Every case presses the button from tab 4, so those whose fault is on tab 0 or 2 also
        // prove that the window changes tab.
        pestanias(*v)->setCurrentIndex(4);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        boton(*v, "CMDAceptar")->click();
        // Exactly two dialogs, the question and one warning: the checks stop at the first fault,
        // and they run only after the user has said Si.
        EXPECT_EQ(dialogos.textos(),
                  QStringList({QStringLiteral("Está Seguro que Desea Generar Catálogo de "
                                              "Productos y Precios ?."),
                               QString::fromUtf8(caso.mensaje)}));
        EXPECT_EQ(pestanias(*v)->currentIndex(), caso.pestania);
        EXPECT_EQ(QApplication::focusWidget(),
                  v->CamposVentana().Control(QLatin1String(caso.foco)));
        EXPECT_FALSE(QFile::exists(base->carpeta() + ArchivosCatalogo::kRespaldo));
    }
    // No to the question leaves everything as it was.
    auto v = abro();
    pestanias(*v)->setCurrentIndex(4);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    boton(*v, "CMDAceptar")->click();
    // Only the question appears: after a No neither the checks nor the run may start.
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_FALSE(QFile::exists(base->carpeta() + ArchivosCatalogo::kRespaldo));
}

// The TEST_P bodies above run only through an instantiation, which gives each of them its
// parameter; a new suite needs its own.
TMOX_MOTORES_DE_PRUEBA(VentanaCatalogo);

} // namespace
