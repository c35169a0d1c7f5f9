#include "FRMGrafico.h"

#include "CargaDiferida.h"
#include "DatosGrafico.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"
#include "VistaGrafico.h"

#include <QApplication>
#include <QClipboard>
#include <QLibrary>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

// Where the build wrote the chart module (generated with the build).
extern const char kVistaGraficoConstruida[];

namespace {

const QString kPosicionGrafico = QStringLiteral("Grafico\\");

// The chart module, loaded once: beside the program when it ships there, else where it was
// built. Nothing, and why, when it is missing or is not the module.
CreoVistaGrafico *moduloGrafico(QString &error)
{
    static QString motivo;
    static CreoVistaGrafico *const creo = []() -> CreoVistaGrafico * {
        QLibrary modulo(CargaDiferida::RutaDelModulo(kVistaGraficoConstruida));
        CreoVistaGrafico *f = nullptr;
        if (!modulo.load() || !CargaDiferida::Resuelvo(modulo, kCreoVistaGrafico, f))
            motivo = modulo.errorString();
        return f;
    }();
    error = motivo;
    return creo;
}

} // namespace

FRMGrafico::FRMGrafico(QWidget *padre)
    : QDialog(padre), m_vista(nullptr), m_grafico(nullptr), HScroll(new QScrollBar(Qt::Horizontal)),
      StatusBar1(new QStatusBar)
{
    setObjectName(QStringLiteral("FRMGrafico"));
    setWindowTitle(QStringLiteral("Gráfico Estadístico"));
    QString error;
    if (CreoVistaGrafico *creo = moduloGrafico(error)) {
        m_vista = creo();
        m_grafico = m_vista->Widget();
    } else {
        m_grafico = new QWidget;
        Dialogos::MsgBox(QStringLiteral("No se pudo cargar el módulo de gráficos: ") + error,
                         Dialogos::Icono::Critico, windowTitle());
    }
    m_grafico->setObjectName(QStringLiteral("Grafico"));
    HScroll->setObjectName(QStringLiteral("HScroll"));
    auto *barra = new QMenuBar;
    QMenu *archivo = barra->addMenu(QStringLiteral("&Archivo"));
    archivo->addAction(QStringLiteral("Guardar el Gráfico Como"), this, &FRMGrafico::Guardo);
    archivo->addAction(QStringLiteral("Imprimir el Gráfico"), this, &FRMGrafico::Imprimo);
    archivo->addAction(QStringLiteral("Enviar el Gráfico al PortaPapeles"), this,
                       &FRMGrafico::ImagenAlPortaPapeles);
    archivo->addAction(QStringLiteral("Enviar los Datos al PortaPapeles"), this,
                       &FRMGrafico::DatosAlPortaPapeles);
    archivo->addSeparator();
    archivo->addAction(QStringLiteral("Salir"), this, &QDialog::reject);
    QMenu *tipos = barra->addMenu(QStringLiteral("&Tipo de Gráfico"));
    // The three-dimensional kinds are drawn flat, as their two-dimensional twins.
    const char *const nombresTipo[] = {"Torta 2D", "Torta 3D", "Barras 2D", "Barras 3D"};
    for (int k = 0; k < 4; ++k) {
        MNUVector1[k] = tipos->addAction(QString::fromLatin1(nombresTipo[k]), this,
                                         [this, k] { setTipo(k + 1); });
        MNUVector1[k]->setCheckable(true);
    }
    QMenu *eje = barra->addMenu(QStringLiteral("&Eje Y"));
    const char *const nombresEje[] = {"Valores", "Porcentajes"};
    for (int k = 0; k < 2; ++k) {
        MNUVector2[k] =
            eje->addAction(QString::fromLatin1(nombresEje[k]), this, [this, k] { setEjeY(k + 1); });
        MNUVector2[k]->setCheckable(true);
    }
    auto *todo = new QVBoxLayout(this);
    todo->setMenuBar(barra);
    todo->addWidget(m_grafico, 1);
    todo->addWidget(HScroll);
    todo->addWidget(StatusBar1);
    resize(760, 520);
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::LeoPosicionVentana(this, kPosicionGrafico);

    m_puntos = DatosGrafico::PuntosALaVez();
    setWindowTitle(TituloGrafico);
    HScroll->setPageStep(m_puntos);
    HScroll->setRange(1, DatosGrafico::UltimoInicio(m_puntos));
    HScroll->setValue(1);
    MNUVector1[m_tipo - 1]->setChecked(true);
    MNUVector2[0]->setChecked(true);
    connect(HScroll, &QScrollBar::valueChanged, this, &FRMGrafico::CargoDatos);
    CargoDatos();
}

void FRMGrafico::setTipo(int tipo)
{
    m_tipo = std::clamp(tipo, 1, 4);
    for (int k = 0; k < 4; ++k)
        MNUVector1[k]->setChecked(k == m_tipo - 1);
    CargoDatos();
}

void FRMGrafico::setEjeY(int modo)
{
    m_modo = modo == 2 ? 2 : 1;
    for (int k = 0; k < 2; ++k)
        MNUVector2[k]->setChecked(k == m_modo - 1);
    CargoDatos();
}

void FRMGrafico::CargoDatos()
{
    const std::vector<DatosGrafico::Punto> puntos =
        DatosGrafico::Puntos(HScroll->value(), m_puntos, m_modo == 2);
    if (m_vista != nullptr)
        m_vista->Muestro(TituloGrafico, m_tipo <= 2, puntos, ValorGrafico.trimmed(),
                         DatosGrafico::TituloInferior(), DatosGrafico::TituloIzquierdo());
    StatusBar1->showMessage(DatosGrafico::TituloInferior() + QStringLiteral("  ") +
                            DatosGrafico::TituloIzquierdo());
}

bool FRMGrafico::GraboImagen(const QString &archivo)
{
    if (archivo.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return m_vista != nullptr && m_vista->GraboSvg(archivo, TituloGrafico);
    return m_grafico->grab().save(archivo, "PNG");
}

void FRMGrafico::Guardo()
{
    const std::optional<QString> archivo =
        Dialogos::ElijoArchivo({QStringLiteral("Guardar el Gráfico Como"),
                                DirectorioEmpresaActual,
                                {},
                                QStringLiteral("Imagen PNG (*.png);;Dibujo SVG (*.svg)"),
                                true});
    if (!archivo || archivo->trimmed().isEmpty())
        return;
    if (!GraboImagen(*archivo))
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + *archivo +
                             QLatin1Char('.'),
                         Dialogos::Icono::Critico, windowTitle());
}

void FRMGrafico::Imprimo()
{
    QPrinter impresora;
    QPrintDialog dialogo(&impresora, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    QPainter pintor(&impresora);
    m_grafico->render(&pintor);
}

void FRMGrafico::ImagenAlPortaPapeles()
{
    QApplication::clipboard()->setImage(m_grafico->grab().toImage());
    Dialogos::MsgBox(QStringLiteral("El gráfico fue enviado al portapapeles."),
                     Dialogos::Icono::Informacion, windowTitle());
}

void FRMGrafico::DatosAlPortaPapeles()
{
    const std::vector<DatosGrafico::Punto> puntos =
        DatosGrafico::Puntos(HScroll->value(), m_puntos, m_modo == 2);
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(DatosGrafico::Texto(puntos));
    Dialogos::MsgBox(QStringLiteral("Se ha(n) copiado ") + QString::number(puntos.size()) +
                         QStringLiteral(" Registro(s) al PortaPapeles."),
                     Dialogos::Icono::Informacion, QStringLiteral("Enviar Datos al PortaPapeles"));
}

void FRMGrafico::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(this, kPosicionGrafico);
    QDialog::done(resultado);
}
