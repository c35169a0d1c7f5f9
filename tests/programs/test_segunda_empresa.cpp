// A firm's second company made from the demo through Tmox7's windows ("Agregar Empresa" while
// no company is open), and Tmo7Tmo7 carrying the demo's articles, customers and the day's sale
// into it, each import listing its novelties on the workstation's PDF printer into the second
// company's own folder.

#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "ConstantesInicio.h"
#include "EmpresaActual.h"
#include "EmpresaDemo.h"
#include "Esquema.h"
#include "FRMAgregarEmpresa.h"
#include "FRMConfigurarBaseIni.h"
#include "FRMPathBD.h"
#include "FRMSeleccionEmpresa.h"
#include "GrillaArreglo.h"
#include "InicioConsolidador.h"
#include "ListadoDePrueba.h"
#include "LoginDePrueba.h"
#include "MenuConsolidador.h"
#include "MenusPorDerechos.h"
#include "ProgramaFalso.h"
#include "Recordset.h"
#include "RecorridoDeLaDemo.h"
#include "TextoDePdf.h"
#include "VentanaPaso.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <algorithm>

namespace {

namespace cs = Consolidador;

class SegundaEmpresa : public RecorridoDeLaDemo
{
protected:
    SegundaEmpresa() : RecorridoDeLaDemo("segunda_empresa") {}
    // Whatever the consolidator left: its connections and intermediate folder, and the menus
    // of the session, which are Tmox7's again.
    void TearDown() override
    {
        if (consolidador)
            delete consolidador.data();
        cs::CierroConexiones();
        cs::ConexionTemporaria.reset();
        cs::ConexionModelo.reset();
        cs::DirectorioTemporaria.clear();
        ConstantesInicio::InstaloMenusDelPrograma({});
        RecorridoDeLaDemo::TearDown();
    }

    QString segunda() const { return dir.path() + QStringLiteral("/lista/Segunda/"); }
    QString intermedia() const { return dir.path() + QStringLiteral("/intermedia/"); }
    bool enServidor() const { return GetParam() == MotorDePrueba::Postgres; }

    // Tmox7 started again, no company chosen: "Agregar Empresa" makes "Segunda" from the demo.
    void agrego();
    // Tmo7Tmo7 started, and a company chosen in its selection window with DEMO logged in.
    void consolido();
    void eligo(const QString &empresa);
    // A step of a menu of Tmo7Tmo7 run through its window, accepted as it opens: its
    // intermediate database lies in the test's own folder, an import goes on with the file's
    // origin, and one asked to list its novelties (`listo`) lists them on the PDF printer. The
    // messages it showed come back.
    QStringList paso(cs::MDIMenuPrincipal::Arreglo arreglo, int item, const char *pantalla,
                     bool listo = false);
    // The demo's coded table (its settings, numbering and coded masters) copied to a new
    // database of the server, as the server's own tools copy a table (dumped and restored).
    void copioTablasCodificadas(const QString &nueva);
    // The PDF files of the second company's folder.
    QStringList pdfs() const
    {
        return QDir(segunda()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    QPointer<cs::MDIMenuPrincipal> consolidador;
};

void SegundaEmpresa::agrego()
{
    ConstantesInicio::Main();
    ventana = ::MDIMenuPrincipal::Instancia();
    ASSERT_NE(ventana, nullptr);
    ventana->showMaximized();
    // No company is open: the company commands of the File menu work.
    ASSERT_TRUE(ventana->Item(1, 2)->isEnabled());
    QStringList mostrados;
    alMostrarse<FRMAgregarEmpresa>([this](FRMAgregarEmpresa *a) {
        a->findChild<QLineEdit *>(QStringLiteral("TXTNombreEmpresa"))
            ->setText(QStringLiteral("Segunda"));
        a->findChild<QLineEdit *>(QStringLiteral("TXTRutaAcceso"))->setText(segunda());
        auto *origen = a->findChild<QComboBox *>(QStringLiteral("COMDirDesde"));
        origen->setCurrentIndex(origen->findText(QString(EmpresaDemo::kNombre)));
        // On SQLite its files empty: the database copied without movements nor masters. A
        // server's database is not copied: the folder is, and the new company's base ini is
        // pointed at a database made for it with the server's own tools.
        a->findChild<QRadioButton *>(enServidor() ? QStringLiteral("OPTCrear2")
                                                  : QStringLiteral("OPTCrear0"))
            ->click();
        captura(a, "01_agregar_empresa");
        a->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        if (a->isVisible()) {
            ADD_FAILURE() << "Agregar Empresa quedó abierta";
            a->reject();
        }
    });
    const QString fin = QStringLiteral("Para terminar de agregar la empresa ingrese a la opción "
                                       "'Configurar Base de Datos' y verifique la configuración.");
    if (enServidor())
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ventana->Item(1, 2)->trigger();
    const QStringList textos = mensajes();
    ASSERT_EQ(textos.value(textos.size() - 1), fin) << textos.join(u'|').toStdString();
    if (enServidor())
        EXPECT_TRUE(textos.first().startsWith(QStringLiteral(
            "La opción 'Copia Exacta' no copiará la base de datos cuando la base de datos de "
            "origen no es Access.")))
            << textos.first().toStdString();
    // Listed in the company file, its folder holding the demo's base ini and users file, on
    // SQLite its database, whose masters and movements are empty and whose settings stay.
    ASSERT_TRUE(QFileInfo::exists(segunda() + QStringLiteral("Tmo7Base.ini")));
    ASSERT_TRUE(QFileInfo::exists(segunda() + QStringLiteral("Tmo7Pas.dat")));
    if (!enServidor())
        ASSERT_TRUE(QFileInfo::exists(segunda() + QStringLiteral("Tmox7.db")));

    if (enServidor()) {
        // The server's database made for the new company with the server's tools: the program's
        // tables, empty but for the demo's coded table; the new company's connection named in
        // "Configurar Conexión a la Base de Datos", as the final notice says, confirmed with
        // ADMIN's password.
        const QString nueva = base->otraBase(QStringLiteral("segunda"), Esquema::Tablas());
        ASSERT_FALSE(nueva.isEmpty()) << base->motivo().toStdString();
        copioTablasCodificadas(nueva);
        if (HasFatalFailure())
            return;
        alMostrarse<FRMConfigurarBaseIni>([this, nueva](FRMConfigurarBaseIni *v) {
            GrillaArreglo *tabla = v->findChild<GrillaArreglo *>(QStringLiteral("Tabla"));
            for (int fila = 0; fila < tabla->CantidadFilas(); ++fila)
                if (tabla->Texto(fila, 0).trimmed() == QLatin1String("Segunda"))
                    tabla->setFilaActual(fila);
            v->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
            v->findChild<QLineEdit *>(QStringLiteral("TXTNombre0"))->setText(nueva);
            v->findChild<QLineEdit *>(QStringLiteral("TXTPassword0"))
                ->setText(QString(EmpresaDemo::kClaveAdmin));
            captura(v, "02_conexion_segunda");
            v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
            v->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
        });
        ventana->Item(1, 9)->trigger();
        EXPECT_EQ(mensajes(), QStringList());
    }
    salgo();
}

void SegundaEmpresa::consolido()
{
    ASSERT_TRUE(QDir().mkpath(intermedia()));
    ASSERT_TRUE(cs::Main());
    consolidador = cs::MDIMenuPrincipal::Instancia();
    ASSERT_NE(consolidador, nullptr);
    consolidador->resize(1366, 768);
    consolidador->showMaximized();
}

void SegundaEmpresa::eligo(const QString &empresa)
{
    alMostrarse<FRMSeleccionEmpresa>([empresa](FRMSeleccionEmpresa *seleccion) {
        GrillaArreglo *grilla = seleccion->Grilla();
        for (int fila = 0; fila < grilla->CantidadFilas(); ++fila)
            if (grilla->Texto(fila, 0).trimmed() == empresa)
                grilla->setFilaActual(fila);
        seleccion->BotonAceptar()->click();
    });
    entroComo(EmpresaDemo::kUsuario, EmpresaDemo::kClaveUsuario);
    consolidador->Item(cs::MDIMenuPrincipal::Archivo, 1)->trigger();
    ASSERT_EQ(EmpresaActual, empresa);
    ASSERT_TRUE(ConexionGestion && ConexionGestion->State());
    ASSERT_TRUE(consolidador->Menu(cs::MDIMenuPrincipal::Generar)->menuAction()->isEnabled());
    ASSERT_EQ(mensajes(), QStringList());
}

QStringList SegundaEmpresa::paso(cs::MDIMenuPrincipal::Arreglo arreglo, int item,
                                 const char *pantalla, bool listo)
{
    // The intermediate database's folder is asked for once, the first time it opens.
    if (!cs::ConexionTemporaria || !cs::ConexionTemporaria->State())
        alMostrarse<cs::FRMPathBD>([this](cs::FRMPathBD *carpetas) {
            // The folder chosen in the folder list, as a user clicks it.
            auto *arbol = carpetas->findChild<QTreeView *>(QStringLiteral("Dir1"));
            auto *modelo = qobject_cast<QFileSystemModel *>(arbol->model());
            arbol->setCurrentIndex(modelo->index(intermedia()));
            carpetas->BotonAceptar()->click();
        });
    if (listo)
        ListadoDePrueba::RespondoSalidaEn(QStringLiteral("IPD"));
    alMostrarse<cs::VentanaPaso>([this, pantalla, listo](cs::VentanaPaso *v) {
        if (listo)
            v->findChild<QCheckBox *>(QStringLiteral("CHKLista"))->setChecked(true);
        captura(v, pantalla);
        v->BotonAceptar()->click();
    });
    // An import goes on with the file's origin; the run ends with its box.
    if (arreglo == cs::MDIMenuPrincipal::Actualizar)
        dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    consolidador->Item(arreglo, item)->trigger();
    EXPECT_EQ(DescartoRespuestasPendientes(), 0) << pantalla;
    return mensajes();
}

void SegundaEmpresa::copioTablasCodificadas(const QString &nueva)
{
    clsConexion desde, hacia;
    base->configuro(desde);
    base->configuro(hacia);
    hacia.InitialCatalog = nueva;
    ASSERT_TRUE(desde.OpenDB()) << desde.ErrDescription().toStdString();
    ASSERT_TRUE(hacia.OpenDB()) << hacia.ErrDescription().toStdString();
    Recordset filas = LecturaDe(desde, QStringLiteral("SELECT * FROM TABLAS"));
    QStringList columnas;
    for (int i = 0; i < filas.FieldCount(); ++i)
        columnas << filas.FieldName(i);
    const QString sentencia = QStringLiteral("INSERT INTO TABLAS (") + columnas.join(u',') +
                              QStringLiteral(") VALUES (") +
                              QStringList(columnas.size(), QStringLiteral("?")).join(u',') +
                              QLatin1Char(')');
    for (; !filas.Eof(); filas.MoveNext()) {
        QVariantList valores;
        for (int i = 0; i < filas.FieldCount(); ++i)
            valores << filas.Fields(i);
        ASSERT_TRUE(hacia.Execute(sentencia, valores)) << hacia.ErrDescription().toStdString();
    }
    desde.CloseDB();
    hacia.CloseDB();
}

// The firm's second company made from the demo and filled from it by the consolidator: the
// demo's articles, customers and the day's sale exported from the demo and imported into the
// second company, whose novelties listings are read back from the PDF files written to its own
// folder; the sale imported twice is listed the second time as already there.
TEST_P(SegundaEmpresa, SeHaceDesdeLaDemoYElConsolidadorLaLlenaConSusDatos)
{
    entro();
    if (HasFatalFailure())
        return;
    facturo("00");
    if (HasFatalFailure())
        return;
    // While a company is open, and after the user logs out of it, no company is added.
    EXPECT_FALSE(ventana->Item(1, 2)->isEnabled());
    ventana->Area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana->Item(1, 8)->trigger();
    EXPECT_EQ(ventana->Item(1, 8)->text(), QStringLiteral("Cerró Sesión DEMO"));
    EXPECT_FALSE(ventana->Item(1, 2)->isEnabled());
    mensajes();
    salgo();

    agrego();
    if (HasFatalFailure())
        return;

    consolido();
    if (HasFatalFailure())
        return;
    eligo(QString(EmpresaDemo::kNombre));
    if (HasFatalFailure())
        return;
    const QString terminado = QStringLiteral("Proceso Terminado");
    using A = cs::MDIMenuPrincipal;
    EXPECT_EQ(paso(A::Generar, 1, "10_generar_articulos"), QStringList{terminado});
    EXPECT_EQ(paso(A::Generar, 3, "11_generar_clientes"), QStringList{terminado});
    EXPECT_EQ(paso(A::Generar, 4, "12_generar_facturacion"), QStringList{terminado});

    eligo(QStringLiteral("Segunda"));
    if (HasFatalFailure())
        return;
    // The second company starts with none of the demo's masters nor its sale.
    for (const char *tabla : {"ARTICULO", "CLIENTES", "ITCABEZA"})
        EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) AS V FROM ") + QLatin1String(tabla)),
                  QStringList{QStringLiteral("0")})
            << tabla;
    // Each listing is opened for the user from where it was written.
    ProgramaFalso abridor(QStringLiteral("xdg-open"));
    const QRegularExpression origen(
        QStringLiteral("^Generado por Empresa Demo \\(30712300007\\) el \\d\\d/\\d\\d/\\d{4} "
                       "\\d\\d:\\d\\d:\\d\\d\\. ¿Continúa\\?$"));
    struct Paso
    {
        int item;
        const char *pantalla;
        QStringList lineas; // what the listing's text holds, line by line; none: no listing
    };
    const QString alta = QStringLiteral("\\s+Alta$");
    const Paso pasos[] = {
        {1,
         "20_actualizar_articulos",
         {QStringLiteral("^\\s+Listado de Novedades de Actualizacion de Articulos$"),
          QStringLiteral("^000000001 Tornillo 6 x 40") + alta,
          QStringLiteral("^000000002 Martillo de carpintero") + alta,
          QStringLiteral("^000000003 Pintura látex 4 litros") + alta,
          QStringLiteral("^000000004 Kit de fijación") + alta,
          QStringLiteral("^\\*\\* Registros Modificados= 0\\s+Dados de Alta= 4$")}},
        {3,
         "21_actualizar_clientes",
         {QStringLiteral("^\\s+Listado de Novedades de Actualizacion de Clientes$"),
          QStringLiteral("^0000001 Ferretería del Centro S.A.") + alta,
          QStringLiteral("^0000002 Juan Carlos Fernández") + alta,
          QStringLiteral("^0000003 Librería Los Andes") + alta,
          QStringLiteral("^\\*\\* Registros Modificados= 0\\s+Dados de Alta= 3$")}},
        // The sale's articles and customer are there: it is added with nothing to tell, and
        // its empty listing leaves no file.
        {4, "22_actualizar_facturacion", {}},
        // Imported again, it is there already.
        {4,
         "23_actualizar_facturacion_otra_vez",
         {QStringLiteral("^\\s+Listado de Novedades de Actualizacion de Facturacion$"),
          QStringLiteral("^\\d\\d/\\d\\d/\\d\\d FM A 000100000001 Alta Duplicada en Items$"),
          QStringLiteral("^\\*\\* Registros Ignorados= 1\\s+Dados de Alta= 0$")}},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.pantalla);
        const QStringList antes = pdfs();
        const QStringList textos = paso(A::Actualizar, p.item, p.pantalla, true);
        ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
        EXPECT_TRUE(origen.match(textos[0]).hasMatch()) << textos[0].toStdString();
        EXPECT_EQ(textos[1], terminado);
        QStringList nuevos = pdfs();
        for (const QString &a : antes)
            nuevos.removeAll(a);
        if (p.lineas.isEmpty()) {
            EXPECT_EQ(nuevos, QStringList());
            continue;
        }
        ASSERT_EQ(nuevos.size(), 1) << pdfs().join(u' ').toStdString();
        const QString archivo = segunda() + nuevos.first();
        QFile::remove(capturas + QLatin1String(p.pantalla) + QStringLiteral(".pdf"));
        QFile::copy(archivo, capturas + QLatin1String(p.pantalla) + QStringLiteral(".pdf"));
        const QString texto = TextoDePdf(archivo);
        const QStringList lineas = texto.split(u'\n');
        for (const QString &patron : p.lineas) {
            const QRegularExpression linea(patron);
            EXPECT_TRUE(
                std::any_of(lineas.begin(), lineas.end(),
                            [&linea](const QString &l) { return linea.match(l).hasMatch(); }))
                << patron.toStdString() << "\n"
                << texto.toStdString();
        }
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return abridor.argumentos() == QStringList{archivo}; }, 30000))
            << abridor.argumentos().join(u' ').toStdString();
    }
    // What the second company holds now: the demo's four articles and three customers, and the
    // day's sale with its items, whose stock it posted.
    EXPECT_EQ(Columna(QStringLiteral("SELECT NUMERO AS V FROM ARTICULO ORDER BY NUMERO")),
              (QStringList{QStringLiteral("000000001"), QStringLiteral("000000002"),
                           QStringLiteral("000000003"), QStringLiteral("000000004")}));
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) AS V FROM CLIENTES")),
              QStringList{QStringLiteral("3")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT NROCOMP AS V FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO AS V FROM ITITEMS ORDER BY ITEM")),
              (QStringList{QStringLiteral("000000001"), QStringLiteral("000000002")}));
    EXPECT_EQ(Columna(QStringLiteral(
                  "SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) AS V FROM STOCK ORDER BY "
                  "ARTICULO")),
              (QStringList{QStringLiteral("000000001:-3"), QStringLiteral("000000002:-1")}));
    // The demo's folder got none of the second company's listings.
    EXPECT_EQ(QDir(pdf).entryList({QStringLiteral("*.pdf")}),
              QStringList{QStringLiteral("CC0000001-000100000001-FM.pdf")});
    consolidador->Item(cs::MDIMenuPrincipal::Archivo, 5)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(consolidador.isNull());
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(SegundaEmpresa);

} // namespace
