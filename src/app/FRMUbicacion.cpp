#include "FRMUbicacion.h"

#include "ArchivoEmpresas.h"
#include "Botonera.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Registro.h"
#include "Sistema.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSeccion = QStringLiteral("Varios");
const QString kValor = QStringLiteral("Directorio");

} // namespace

FRMUbicacion::FRMUbicacion(QWidget *parent)
    : QDialog(parent), m_explicacion(new QLabel(this)), m_carpeta(new QLineEdit(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      m_buscar(new QPushButton(QStringLiteral("...."), this))
{
    const QString archivo = ConstantesInicio::ArchivoEmpresas;
    setWindowTitle(QStringLiteral("Ubicación del Archivo de Empresas"));
    m_explicacion->setWordWrap(true);
    m_explicacion->setText(
        QStringLiteral("Ingrese la ubicación del archivo de empresas (") + archivo +
        QStringLiteral(") para la selección de las mismas; generalmente este archivo deberá "
                       "estar ubicado en una unidad de red carpeta o directorio compartido en "
                       "el servidor para ser accedido por todas las terminales.\n\n"
                       "Si no ingresa nada, el sistema creará un archivo de empresas en el "
                       "directorio:\n\n") +
        DirectorioEmpresas);
    auto *etiquetaCarpeta =
        new QLabel(QStringLiteral("Ubicación del archivo para la selección de empresas (") +
                       archivo + QLatin1Char(')'),
                   this);
    etiquetaCarpeta->setBuddy(m_carpeta);
    auto *nota = new QLabel(QStringLiteral("NOTA: Si define mal la ubicación del archivo de "
                                           "empresas puede ser que el sistema no funcione "
                                           "correctamente."),
                            this);
    nota->setWordWrap(true);
    m_carpeta->setObjectName(QStringLiteral("TXTEmpresas"));
    m_carpeta->setText(DirectorioEmpresas);
    // Enter moves on to the next control instead of pressing a button.
    QHBoxLayout *botones = Botonera(m_aceptar, m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_explicacion);
    todo->addWidget(etiquetaCarpeta);
    auto *carpeta = new QHBoxLayout;
    carpeta->addWidget(m_carpeta);
    carpeta->addWidget(m_buscar);
    todo->addLayout(carpeta);
    todo->addWidget(nota);
    todo->addLayout(botones);
    resize(520, 300);

    connect(m_aceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, &FRMUbicacion::reject);
    // The folder chooser starts in the program's folder; a folder chosen goes into the box and
    // the focus moves on.
    connect(m_buscar, &QPushButton::clicked, this, [this] {
        if (const auto elegida = Dialogos::ElijoCarpeta(QStringLiteral("Seleccione la Carpeta"),
                                                        QCoreApplication::applicationDirPath())) {
            m_carpeta->setText(*elegida);
            m_aceptar->setFocus();
        }
    });
}

bool FRMUbicacion::Muestro(QWidget *parent)
{
    FRMUbicacion formulario(parent);
    formulario.exec();
    return Encontrado;
}

void FRMUbicacion::GraboUbicacion(const QString &carpeta)
{
    Registry::GraboRegistro(kSeccion, kValor, carpeta);
}

void FRMUbicacion::reject()
{
    Encontrado = false;
    QDialog::reject();
}

void FRMUbicacion::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMUbicacion::aceptar()
{
    QString carpeta = m_carpeta->text().trimmed();
    if (carpeta.isEmpty())
        carpeta = QCoreApplication::applicationDirPath();
    if (!carpeta.endsWith(QLatin1Char('/')) && !carpeta.endsWith(QLatin1Char('\\')))
        carpeta += QLatin1Char('/');
    RutinasGenerales::FijoDirectorioEmpresas(carpeta);
    {
        const Sistema::RelojDeArena reloj;
        m_aceptar->setEnabled(false);
        m_cancelar->setEnabled(false);
        GraboUbicacion(carpeta);
        m_aceptar->setEnabled(true);
        m_cancelar->setEnabled(true);
    }
    // The settings store may refuse the write silently; only reading it back tells.
    if (Registry::LeoRegistro(kSeccion, kValor).trimmed() != carpeta.trimmed()) {
        Dialogos::MsgBox(QStringLiteral("Los datos en la registry no fueron grabados "
                                        "correctamente, puede ser un problema de permisos de "
                                        "Windows, consulte con el administrador de la red."),
                         Dialogos::Icono::Informacion, windowTitle());
        return;
    }
    Encontrado = true;
    accept();
}
