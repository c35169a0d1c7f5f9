#include "FRMAbout.h"

#include "Botonera.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "FRMMailMAPI.h"
#include "FormatoFecha.h"
#include "Instalacion.h"
#include "Registro.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "Sistema.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel *negrita(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel *enlace(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setForegroundRole(QPalette::Link);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

FRMAbout::FRMAbout(QWidget *padre)
    : QDialog(padre), lblTitle(negrita(ConstantesInicio::TituloPrograma(), this)),
      lblVersion(negrita(LineaVersion(), this)),
      Label9(enlace(
          Instalacion::valor(QStringLiteral("Soporte/Web"), QStringLiteral("www.brenfold.example")),
          this)),
      Label10(enlace(Instalacion::valor(QStringLiteral("Soporte/Correo"),
                                        QStringLiteral("soporte@brenfold.example")),
                     this)),
      CMDSysInfo(new QPushButton(QStringLiteral("&Información"), this)),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMAbout"));
    setWindowTitle(QStringLiteral("Acerca de ") + ConstantesInicio::TituloPrograma());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    Label9->setObjectName(QStringLiteral("Label9"));
    Label10->setObjectName(QStringLiteral("Label10"));
    CMDSysInfo->setObjectName(QStringLiteral("CMDSysInfo"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));

    auto *Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    const QIcon icono = QApplication::windowIcon().isNull()
                            ? style()->standardIcon(QStyle::SP_ComputerIcon)
                            : QApplication::windowIcon();
    Picture2->setPixmap(icono.pixmap(64, 64));
    QFont grande = lblTitle->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    lblTitle->setFont(grande);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(Picture2);
    arriba->addWidget(lblTitle, 1);

    auto *datos = new QGridLayout;
    datos->addWidget(lblVersion, 0, 0, 1, 2);
    datos->addWidget(negrita(QStringLiteral("Carpeta del programa :"), this), 1, 0);
    datos->addWidget(
        negrita(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), this), 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Web :"), this), 2, 0);
    datos->addWidget(Label9, 2, 1);
    datos->addWidget(new QLabel(QStringLiteral("E-mail :"), this), 3, 0);
    datos->addWidget(Label10, 3, 1);
    datos->setColumnStretch(1, 1);

    auto *botones = FilaALaDerecha({CMDSysInfo, CMDAceptar});

    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(datos);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    Label9->installEventFilter(this);
    Label10->installEventFilter(this);
    connect(CMDSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &QDialog::reject);
    CMDAceptar->setDefault(true);
    RutinasGenerales::InicializoFormulario(this);
}

QString FRMAbout::LineaVersion()
{
    return QStringLiteral("Nº de Versión: ") + Sistema::aplicacionActual().Version() +
           QStringLiteral("  del  ") +
           FormatoFecha::Texto(QFileInfo(QCoreApplication::applicationFilePath()).lastModified());
}

void FRMAbout::StartSysInfo()
{
    QStringList partes = QProcess::splitCommand(
        Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("InformacionSistema")));
    const QString programa = partes.isEmpty() ? QString() : partes.takeFirst();
    if (!programa.isEmpty() && QProcess::startDetached(programa, partes))
        return;
    Dialogos::MsgBox(QStringLiteral("System Information No esta disponible en este momento"),
                     Dialogos::Icono::Ninguno, ConstantesInicio::TituloPrograma());
}

bool FRMAbout::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (objeto == Label9) {
            RutinasGenerales::AbroPaginaWeb(Label9->text());
            return true;
        }
        if (objeto == Label10) {
            // The mail program's new-message window opens for the user to write; when it
            // cannot, the user is told why rather than left waiting.
            QString mensaje;
            if (FRMMailMAPI::Send(Label10->text().trimmed(), {}, {}, true, mensaje, {}) != 0)
                Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion,
                                 QStringLiteral("Enviar mail"));
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
