// The purge windows of goods vouchers and of inventory counts and the inventory differences
// window, offscreen: the codes, branches and deposits they offer, the checks before a run, the run
// they start and Cancel while idle.

#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaAuditada.h"
#include "FRMAltaAutomInventario.h"
#include "FRMDepuracionInventario.h"
#include "FRMDepuracionMovimientosStock.h"
#include "FRMGenDifinv.h"
#include "ListaDeSeleccion.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Works the purge, differences and automatic load windows as a user would: it finds their controls
// by object name, fills them, calls Acepto and compares the dialogs shown and the rows left. SetUp
// enters the voucher codes and deposits from which the windows fill their lists. Answers to a
// confirmation are queued before Acepto, and earlier dialogs are forgotten wherever a test counts
// messages or expects none. The user profile and DatosGenerales are globals, which tests change
// freely and TearDown puts back.
class VentanasDepuracionStock : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        // Two types by two directions, so that a list filtered by only one of them would show a
        // code too many. The movement purge must offer DE and DS, and the differences window AE as
        // its first code.
        for (const auto &[cod, tipo, sentido] :
             {std::tuple{"DE", "VM", 'E'}, std::tuple{"DS", "VM", 'S'}, std::tuple{"AE", "AI", 'E'},
              std::tuple{"AS", "AI", 'S'}}) {
            // An entry is a record of fixed positions in 100 characters: the description in 0 to
            // 14, the type in 15 and 16, the direction in 21. For DE that is "CODIGO DE" padded to
            // 15, "VM", and 'E'. Each replacement is as long as what it replaces, so nothing after
            // it shifts.
            QString f(100, QLatin1Char(' '));
            f.replace(0, 15, QStringLiteral("CODIGO %1").arg(QLatin1String(cod)).leftJustified(15));
            f.replace(15, 2, QLatin1String(tipo));
            f[18] = QLatin1Char('1');
            f[21] = QLatin1Char(sentido);
            filaTablas(QStringLiteral("SI121") + QLatin1String(cod), f);
        }
        for (const char *d : {"01", "02", "03"})
            filaTablas(QStringLiteral("SI151") + QLatin1String(d),
                       QStringLiteral("DEPOSITO ") + QLatin1String(d));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        // A profile left behind would bar deposits to the tests that run after this one.
        PerfilUsuario.clear();
        EmpresaAuditada::TearDown();
    }
    // The codes and deposits are two characters long, so the start of an entry is enough to know
    // it. A blank entry comes out as two spaces.
    static QStringList entradas(const ControlDeLista &c)
    {
        QStringList l;
        for (int i = 0; i < c.ListCount(); ++i)
            l << c.List(i).left(2);
        return l;
    }
    struct DatosGenerales m_datos;
};

TEST_P(VentanasDepuracionStock, LaDepuracionDeMovimientosPideAmbosCodigosYConfirmacion)
{
    // One incoming line of 4 units, dated 10 January, so it falls within a purge up to 31 March.
    ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,DESPACHO,PARTIDA,ES,SIGNO,UNIDADES) VALUES ('2026-01-10',"
                           "'MV','000100000001','X','0001','A1','01','0','0','E',1,4)"));
    FRMDepuracionMovimientosStock v;
    auto *entrada = v.findChild<ComboMultiColumna *>(QStringLiteral("COMCodigo0"));
    auto *salida = v.findChild<ComboMultiColumna *>(QStringLiteral("COMCodigo1"));
    ASSERT_NE(entrada, nullptr);
    ASSERT_NE(salida, nullptr);
    EXPECT_EQ(entradas(*entrada), QStringList{QStringLiteral("DE")});
    EXPECT_EQ(entradas(*salida), QStringList{QStringLiteral("DS")});
    v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2026, 3, 31));
    // An index of -1 leaves a list with nothing chosen. Each row lacks one code and has the other,
    // so the message can only be about the one missing.
    const struct
    {
        int entrada, salida;
        const char *mensaje;
    } faltan[] = {{-1, 0, "Codigo de Entrada Inexistente"},
                  {0, -1, "Codigo de Salida Inexistente"}};
    for (const auto &f : faltan) {
        entrada->setListIndex(f.entrada);
        salida->setListIndex(f.salida);
        dialogos.olvido();
        v.Acepto();
        // Exactly one dialog: the check stops the run before the confirmation is asked.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().texto, QLatin1String(f.mensaje));
    }
    entrada->setListIndex(0);
    salida->setListIndex(0);
    dialogos.olvido();
    // Refusing the confirmation must leave the voucher as it was, which the count of MV rows
    // shows.
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1) << "only the confirmation";
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE "
                                                        "CODMOV = 'MV'")),
              1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // The purged line gives way to one under the incoming code for the same article. There was no
    // outgoing line, so no DS row appears.
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || '/' || ARTICULO FROM ITITEMS")),
              QStringList{QStringLiteral("DE/A1")});
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    // The window has to be visible first, or finding it hidden after Cancel would prove nothing.
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_FALSE(v.isVisible()) << "idle, Cancel closes it";
}

TEST_P(VentanasDepuracionStock, LaDepuracionDeTomasOfreceLosDepositosDelUsuario)
{
    // The key names the user in eight characters, then "D" and the deposit: this row bars deposit
    // 02 to VENTA.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI631VENTA   D02','')"));
    // The profile is a string of fixed columns whose first eight characters are the user's name,
    // padded just as in the key above; otherwise the bar would not be found.
    PerfilUsuario = QStringLiteral("VENTA").leftJustified(8) +
                    QStringLiteral("9").leftJustified(12) + QString(8, QLatin1Char(' ')) +
                    QStringLiteral("SSSS");
    // One count in each deposit, the barred one included, so that a purge reaching too far would
    // show.
    for (const char *d : {"01", "02", "03"})
        ejecuto(QStringLiteral("INSERT INTO INVENTAR (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,FECHA,"
                               "STOCK,BULTOS) VALUES ('A1','%1','0','0','2026-06-30',1,0)")
                    .arg(QLatin1String(d)));
    FRMDepuracionInventario v;
    auto *lista = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTDepositos"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(entradas(*lista), (QStringList{QStringLiteral("01"), QStringLiteral("03")}))
        << "a deposit barred to the user is not offered";
    v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2026, 6, 1));
    v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2026, 6, 30));
    // Clears whatever selection the list starts with, so that the run below really has no deposit.
    for (int i = 0; i < lista->ListCount(); ++i)
        lista->setSelected(i, false);
    dialogos.olvido();
    v.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no deposit: back to the list, no message";
    // The second entry is 03, since 02 is not offered. The purge takes its count and leaves those
    // of 01 and 02.
    lista->setSelected(1, true);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    // The text is compared whole: here it ends in a period, while the movement purge says it
    // without one.
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(columna(QStringLiteral("SELECT DEPOSITO FROM INVENTAR ORDER BY DEPOSITO")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
}

TEST_P(VentanasDepuracionStock, LasDiferenciasPidenSucursalYCodigosSoloParaGenerar)
{
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    a.setNUMERO(QStringLiteral("A1"));
    a.setINVENTARIO(QStringLiteral("S"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    // A1 has a count of 3 and no movements, so the difference is 3 units in favour, which calls
    // for an incoming adjustment.
    ejecuto(QStringLiteral("INSERT INTO INVENTAR (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,FECHA,"
                           "STOCK,BULTOS) VALUES ('A1','01','0','0','2026-06-30',3,0)"));
    FRMGenDifinv v;
    auto *listar = v.findChild<QCheckBox *>(QStringLiteral("CHKListar"));
    auto *genera = v.findChild<QCheckBox *>(QStringLiteral("CHKGenera"));
    auto *valorizacion = v.findChild<ComboMultiColumna *>(QStringLiteral("COMValorizacion"));
    auto *sucursal = v.findChild<ComboMultiColumna *>(QStringLiteral("COMSucursal"));
    ASSERT_TRUE(listar && genera && valorizacion && sucursal);
    EXPECT_EQ(valorizacion->Valor(), QStringLiteral("A"));
    EXPECT_TRUE(listar->isChecked());
    EXPECT_TRUE(valorizacion->isEnabled());
    // Listing and generating exclude each other, and the valuation belongs to the listing, so it
    // closes along with it.
    genera->setChecked(true);
    EXPECT_FALSE(listar->isChecked()) << "generating clears the listing";
    EXPECT_FALSE(valorizacion->isEnabled());
    // Of the four codes entered in SetUp only AE is both an adjustment and incoming.
    EXPECT_EQ(entradas(*v.findChild<ComboMultiColumna *>(QStringLiteral("COMCodigo0"))),
              QStringList{QStringLiteral("AE")});
    v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2026, 1, 1));
    v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2026, 12, 31));
    v.findChild<QCheckBox *>(QStringLiteral("CHKFecha"))->setChecked(true);
    // No branch to number the adjustments with: nothing runs, nothing is said.
    ASSERT_EQ(sucursal->ListCount(), 0);
    dialogos.olvido();
    v.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), 0);
    // The entry's columns are separated by semicolons, and the first is the branch code used for
    // numbering.
    sucursal->AddItem(QStringLiteral("0001;Central"));
    sucursal->setListIndex(0);
    v.Acepto();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Teminado."));
    // The number is the branch and an eight-digit sequence: "0001" and "00000001". There is a
    // single header because nothing was short, so no outgoing voucher was needed.
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || '/' || NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("AE/000100000001")});
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

// The article range and the count dates of the differences and of the count purge: a right click
// on a bound asks the general lookup for an article counted in inventory and takes the one
// chosen, a double click on "Hasta" copies "Desde", and a double click on a date puts back the
// bound of the stock period that window starts from.
TEST_P(VentanasDepuracionStock, ElRangoYLasFechasDeLasCorridasDeTomasTienenSuConsultaYSusFechas)
{
    // The two periods share no day, so a window that took its dates from the wrong one would be
    // caught. They are set before any window is made, because the windows start from them.
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 6, 30);
    DatosGenerales.PeriodoStock.AsientoDesde = QDate(2025, 7, 1);
    DatosGenerales.PeriodoStock.AsientoHasta = QDate(2025, 12, 31);
    QStringList pedidos;
    // Stands in for the general lookup: it notes the code and subtype it was asked with, answers
    // "A7" through the same global and closes itself.
    Ventanas::Registro(QStringLiteral("FRMConsulta"), [&pedidos](QWidget *padre) -> QWidget * {
        pedidos << CodigoConsulta + u'/' + SubtipoConsulta;
        CodigoConsulta = QStringLiteral("A7");
        // As the lookup window does when it closes: the context it was asked in goes with it.
        SubtipoConsulta.clear();
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    const struct
    {
        const char *ventana;
        // The table keeps a way to make each window and not the window itself, so each is built in
        // its own turn and destroyed at the end of it.
        std::function<std::unique_ptr<QDialog>()> abro;
        QDate desde, hasta;
    } casos[] = {{"FRMGenDifinv", [] { return std::make_unique<FRMGenDifinv>(); },
                  QDate(2026, 1, 1), QDate(2026, 6, 30)},
                 {"FRMDepuracionInventario",
                  [] { return std::make_unique<FRMDepuracionInventario>(); }, QDate(2025, 7, 1),
                  QDate(2025, 12, 31)}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ventana);
        // Each window has to make its own single request, so those of the one before are dropped.
        pedidos.clear();
        const std::unique_ptr<QDialog> v = c.abro();
        auto *desde = v->findChild<EditTexto *>(QStringLiteral("TXTCampo0"));
        auto *hasta = v->findChild<EditTexto *>(QStringLiteral("TXTCampo1"));
        ASSERT_TRUE(desde && hasta);
        QTest::mouseClick(desde, Qt::RightButton);
        // The code must be set anew for every lookup: by the second window the global still holds
        // the "A7" of the first answer.
        EXPECT_EQ(pedidos, QStringList{QStringLiteral("A/I")});
        EXPECT_EQ(desde->text(), QStringLiteral("A7"));
        // The upper bound was never looked up, so the only place its "A7" can come from is the
        // lower one.
        QTest::mouseDClick(hasta, Qt::LeftButton);
        EXPECT_EQ(hasta->text(), QStringLiteral("A7"));
        for (const auto &[nombre, fecha] :
             {std::pair{"TXTDesdeFecha", c.desde}, std::pair{"TXTHastaFecha", c.hasta}}) {
            auto *campo = v->findChild<EditFecha *>(QLatin1String(nombre));
            ASSERT_NE(campo, nullptr);
            // A date outside both periods, so that finding the bound again is the work of the
            // double click and not of the starting value.
            campo->setValor(QDate(2030, 3, 3));
            QTest::mouseDClick(campo, Qt::LeftButton);
            EXPECT_EQ(campo->Valor(), fecha) << nombre;
        }
    }
}

TEST_P(VentanasDepuracionStock, ElAltaAutomaticaCargaElArchivoElegidoEnElDepositoElegido)
{
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    a.setNUMERO(QStringLiteral("A1"));
    a.setINVENTARIO(QStringLiteral("S"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    // The same bar as in the count purge: VENTA may not use deposit 02, neither here nor in the
    // list of deposits below.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI631VENTA   D02','')"));
    PerfilUsuario = QStringLiteral("VENTA").leftJustified(8) +
                    QStringLiteral("9").leftJustified(12) + QString(8, QLatin1Char(' ')) +
                    QStringLiteral("SSSS");
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("tomas.txt"));
    // A subfolder, to check that the file list shows files only.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("anteriores")));
    // Two names with the extension in either case and one with another extension, which must not
    // be listed.
    for (const char *nombre : {"tomas.txt", "VIEJAS.TXT", "notas.csv"}) {
        QFile f(carpeta.filePath(QLatin1String(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The line carries its own deposit, 01, and its own date, 30/06/2026. Both differ from
        // what the window is given later, so the saved row tells which of them won.
        f.write("A1,01,,,30/06/2026,4,0\r\n");
    }
    FRMAltaAutomInventario v;
    auto *deposito = v.findChild<ComboMultiColumna *>(QStringLiteral("COMDeposito"));
    ASSERT_NE(deposito, nullptr);
    // The blank entry comes first and means that no deposit is imposed; 02 is missing because it
    // is barred to the user.
    EXPECT_EQ(entradas(*deposito),
              (QStringList{QStringLiteral("  "), QStringLiteral("01"), QStringLiteral("03")}));
    EXPECT_EQ(deposito->ListIndex(), 0) << "each line's own deposit";
    dialogos.olvido();
    v.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no file: back to the file list, no message";

    // The folder chosen in the folder list: its files that the load reads, whatever their case.
    auto *carpetas = v.findChild<QTreeView *>(QStringLiteral("Dir1"));
    auto *archivos = v.findChild<QListView *>(QStringLiteral("File1"));
    ASSERT_TRUE(carpetas && archivos);
    auto *modeloCarpetas = qobject_cast<QFileSystemModel *>(carpetas->model());
    auto *modeloArchivos = qobject_cast<QFileSystemModel *>(archivos->model());
    ASSERT_TRUE(modeloCarpetas && modeloArchivos);
    // Folders are compared as text further down, so the path is put in absolute form once and used
    // for all of them.
    const QString camino = QDir(carpeta.path()).absolutePath();
    QStringList cargadas;
    // QFileSystemModel reads folders in the background and tells by this signal when one is ready.
    // It is connected before the folder is chosen, so that the signal cannot be missed.
    QObject::connect(modeloArchivos, &QFileSystemModel::directoryLoaded,
                     [&cargadas](const QString &c) { cargadas << c; });
    carpetas->setCurrentIndex(modeloCarpetas->index(camino));
    EXPECT_EQ(v.Carpeta(), camino);
    // Runs the event loop until the folder has been read; the rows asked for before that could
    // still be missing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cargadas.contains(camino); }));
    QStringList listados;
    for (int i = 0; i < modeloArchivos->rowCount(archivos->rootIndex()); ++i)
        listados << modeloArchivos->index(i, 0, archivos->rootIndex()).data().toString();
    // Sorting makes the comparison independent of the order of the model. It goes by character
    // code, so the capital V comes before the small t.
    listados.sort();
    EXPECT_EQ(listados, (QStringList{QStringLiteral("VIEJAS.TXT"), QStringLiteral("tomas.txt")}));
    EXPECT_TRUE(v.ArchivoElegido().isEmpty()) << "a folder chosen has no file chosen yet";
    // Enter on the folder list opens the folder there instead of moving on.
    carpetas->setFocus();
    QTest::keyClick(carpetas, Qt::Key_Return);
    EXPECT_TRUE(carpetas->isExpanded(modeloCarpetas->index(camino)));
    // Enter moves on from other fields, so the focus staying here shows that the key was taken by
    // the list.
    EXPECT_EQ(v.focusWidget(), carpetas);

    // A drive that cannot be read says so and leaves the lists where they were.
    auto *unidades = v.findChild<QComboBox *>(QStringLiteral("Drive1"));
    ASSERT_NE(unidades, nullptr);
    const int unidad = unidades->currentIndex();
    // A path that was never created plays the part of the unreadable drive.
    unidades->addItem(carpeta.filePath(QStringLiteral("desmontada")));
    unidades->setCurrentIndex(unidades->count() - 1);
    // Choosing an index from code does not emit activated, which Qt keeps for a user's choice, so
    // it is emitted by hand.
    Q_EMIT unidades->activated(unidades->count() - 1);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Error Nº: 68\r\n\r\nDispositivo no disponible"));
    // The refused drive does not stay chosen: the box returns to the one remembered above.
    EXPECT_EQ(unidades->currentIndex(), unidad);
    EXPECT_EQ(v.Carpeta(), camino);

    archivos->setCurrentIndex(modeloArchivos->index(ruta));
    EXPECT_EQ(v.ArchivoElegido(), QDir(ruta).absolutePath());
    // The folder opened again keeps the file chosen in it.
    QTest::keyClick(carpetas, Qt::Key_Return);
    // Opening the same folder must not count as choosing another one, which would have cleared the
    // file.
    EXPECT_EQ(v.ArchivoElegido(), QDir(ruta).absolutePath());
    auto *fecha = v.findChild<EditFecha *>(QStringLiteral("TXTFechaMov"));
    EXPECT_FALSE(fecha->isEnabled());
    // The date can be typed only while this box is checked; it then applies in place of the date
    // in the file.
    v.findChild<QCheckBox *>(QStringLiteral("CHKFecha"))->setChecked(true);
    EXPECT_TRUE(fecha->isEnabled());
    fecha->setValor(QDate(2026, 7, 3));
    v.findChild<QCheckBox *>(QStringLiteral("CHKAlta"))->setChecked(true);
    // The entries are blank, 01 and 03, so index 2 imposes deposit 03 on the lines of the file.
    deposito->setListIndex(2);
    v.Acepto();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // The line said 01 and the row is in 03: the window's deposit wins. A single row also shows
    // that only the chosen file was loaded.
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || '/' || DEPOSITO FROM INVENTAR")),
              QStringList{QStringLiteral("A1/03")});
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT FECHA FROM INVENTAR")).toDate(),
              QDate(2026, 7, 3));
}

// Instantiates the suite, without which its TEST_P cases would be declared but not run.
TMOX_MOTORES_DE_PRUEBA(VentanasDepuracionStock);

} // namespace
