#include "FRMSeleccionarImagen.h"

#include "Dialogos.h"
#include "FRMMailMAPI.h"
#include "ImagenesAdjuntos.h"
#include "MDIMenuPrincipal.h"
#include "ParametrosConsulta.h"
#include "Registro.h"
#include "RutinasGeneralesFormularios.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Whether the main window lets the user send mail; a window opened without it does.
bool correoDelMenuHabilitado()
{
    const MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    if (principal == nullptr)
        return true;
    for (int i = 1; const QAction *item = principal->Item(7, i); ++i)
        if (item->text() == QLatin1String("En&viar E-Mail"))
            return item->isEnabled();
    return false;
}

QStringList entradasElegidas(const QListWidget &lista)
{
    QStringList textos;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->isSelected())
            textos << lista.item(i)->text();
    return textos;
}

} // namespace

FRMSeleccionarImagen::FRMSeleccionarImagen(QWidget *padre)
    : QDialog(padre), Carpeta(new QLabel), LSTArchivos(new QListWidget), Destino(new QLabel),
      LSTDocumentos(new QListWidget),
      Frame(new QGroupBox(QStringLiteral("Enviar Imagenes o Documentos por E-Mail"))),
      LSTMails(new QListWidget), CMDEnviarMail(new QPushButton(QStringLiteral("&Enviar Mail"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMSeleccionarImagen"));
    setWindowTitle(QStringLiteral("Seleccionar Imagen o Documento"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont negrita = font();
    negrita.setBold(true);
    setFont(negrita);
    LSTArchivos->setObjectName(QStringLiteral("LSTArchivos"));
    LSTDocumentos->setObjectName(QStringLiteral("LSTDocumentos"));
    LSTMails->setObjectName(QStringLiteral("LSTMails"));
    Frame->setObjectName(QStringLiteral("Frame"));
    CMDEnviarMail->setObjectName(QStringLiteral("CMDEnviarMail"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {CMDEnviarMail, CMDCancelar})
        b->setAutoDefault(false);
    LSTArchivos->setSelectionMode(QAbstractItemView::MultiSelection);
    LSTMails->setSelectionMode(QAbstractItemView::MultiSelection);
    auto *correo = new QVBoxLayout(Frame);
    correo->addWidget(new QLabel(QStringLiteral("Seleccione la(s) cuenta(s) de E-Mail ")));
    correo->addWidget(LSTMails);
    correo->addWidget(CMDEnviarMail, 0, Qt::AlignRight);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(new QLabel(QStringLiteral("Imágenes o Documentos Disponibles en:")));
    todo->addWidget(Carpeta);
    todo->addWidget(LSTArchivos, 1);
    todo->addWidget(new QLabel(QStringLiteral("Nuevo Documento:")));
    todo->addWidget(Destino);
    todo->addWidget(LSTDocumentos);
    todo->addWidget(Frame);
    todo->addWidget(CMDCancelar, 0, Qt::AlignRight);
    resize(520, 560);

    const QString stems = CodigoConsulta;
    m_clave = stems.section(QLatin1Char(';'), 0, 0);
    CodigoConsulta.clear();
    RutinasGenerales::InicializoFormulario(this);
    m_carpeta = ImagenesAdjuntos::CarpetaImagenes();
    Carpeta->setText(m_carpeta);
    const QStringList archivos = ImagenesAdjuntos::Archivos(m_carpeta, stems);
    LSTArchivos->addItems(archivos);
    if (archivos.isEmpty())
        LSTArchivos->setEnabled(false);
    else
        LSTArchivos->setCurrentRow(0);
    Destino->setText(m_carpeta + m_clave);
    LSTDocumentos->addItems(
        ImagenesAdjuntos::DocumentosNuevos(ImagenesAdjuntos::Extensiones(archivos)));
    if (LSTDocumentos->count() == 0)
        LSTDocumentos->setEnabled(false);
    else
        LSTDocumentos->setCurrentRow(0);
    if (correoDelMenuHabilitado())
        AnalizoArchivo();
    else
        Frame->setEnabled(false);

    connect(LSTArchivos, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { AbreArchivo(item->text()); });
    connect(LSTDocumentos, &QListWidget::itemDoubleClicked, this,
            &FRMSeleccionarImagen::NuevoDocumento);
    connect(CMDEnviarMail, &QPushButton::clicked, this, &FRMSeleccionarImagen::EnvioMail);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    LSTArchivos->installEventFilter(this);
    LSTDocumentos->installEventFilter(this);
}

bool FRMSeleccionarImagen::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == LSTArchivos && LSTArchivos->currentItem() != nullptr)
                AbreArchivo(LSTArchivos->currentItem()->text());
            else if (objeto == LSTDocumentos)
                NuevoDocumento();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMSeleccionarImagen::AbreArchivo(const QString &archivo)
{
    const ImagenesAdjuntos::Orden orden = ImagenesAdjuntos::OrdenApertura(
        m_carpeta, archivo,
        Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Editor")));
    int numero = 0;
    QString error;
    if (!ImagenesAdjuntos::Lanzo(orden, numero, error))
        Dialogos::MsgBox(QStringLiteral("No se encontró el archivo ") + archivo + QLatin1Char('.'),
                         Dialogos::Icono::Exclamacion, windowTitle());
}

void FRMSeleccionarImagen::NuevoDocumento()
{
    if (LSTDocumentos->currentItem() == nullptr)
        return;
    const QString entrada = LSTDocumentos->currentItem()->text();
    int numero = 0;
    QString error;
    if (!ImagenesAdjuntos::Lanzo(ImagenesAdjuntos::OrdenNuevo(entrada), numero, error))
        Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(numero) +
                             QStringLiteral("\n\n") + error + QStringLiteral("\n\nArchivo: ") +
                             entrada,
                         Dialogos::Icono::Critico, QStringLiteral("Nuevo Documento"));
}

void FRMSeleccionarImagen::AnalizoArchivo()
{
    const ImagenesAdjuntos::Parte parte = ImagenesAdjuntos::ParteDeClave(m_clave);
    CargoCuentas(parte.tipo, parte.codigo);
}

void FRMSeleccionarImagen::CargoCuentas(const QString &tipo, const QString &codigo)
{
    LSTMails->clear();
    LSTMails->addItems(ImagenesAdjuntos::CuentasMail({tipo, codigo}));
}

void FRMSeleccionarImagen::EnvioMail()
{
    QString error;
    if (FRMMailMAPI::Send(
            ImagenesAdjuntos::Destinatarios(entradasElegidas(*LSTMails)), {}, {}, true, error,
            ImagenesAdjuntos::Adjuntos(m_carpeta, entradasElegidas(*LSTArchivos))) != 0)
        Dialogos::MsgBox(error, Dialogos::Icono::Critico, windowTitle());
}
