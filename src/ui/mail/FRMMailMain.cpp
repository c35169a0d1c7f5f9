#include "FRMMailMain.h"

#include "ArchivoUsuarios.h"
#include "Botonera.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FRMMailMAPI.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

constexpr int kRecordados = 21;

QString seccion()
{
    return QStringLiteral("Emails\\") + PerfilUsuario.left(8).trimmed();
}

QString nombreValor(int i)
{
    return QString::number(i).rightJustified(2, QLatin1Char('0'));
}

} // namespace

FRMMailMain::FRMMailMain(QWidget *padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("FRMMailMain"));
    setWindowTitle(QStringLiteral("E-Mail"));
    m_panel = new QWidget(this);
    auto *rejilla = new QGridLayout(m_panel);
    COMEmail = new QComboBox(m_panel);
    COMEmail->setObjectName(QStringLiteral("COMEmail"));
    COMEmail->setEditable(true);
    COMEmail->setInsertPolicy(QComboBox::NoInsert);
    txtAsunto = new QLineEdit(m_panel);
    txtAsunto->setObjectName(QStringLiteral("txtArray1"));
    txtTexto = new QPlainTextEdit(m_panel);
    txtTexto->setObjectName(QStringLiteral("txtArray2"));
    // Each label gives its field the focus with its Alt key.
    int fila = 0;
    for (const auto &[texto, campo] :
         {std::pair<QString, QWidget *>{
              QStringLiteral("&Para: (use punto y coma para delimitar varios destinatarios) :"),
              COMEmail},
          {QStringLiteral("&Asunto :"), txtAsunto},
          {QStringLiteral("&Texto :"), txtTexto}}) {
        auto *etiqueta = new QLabel(texto, m_panel);
        etiqueta->setBuddy(campo);
        rejilla->addWidget(etiqueta, fila++, 0);
        rejilla->addWidget(campo, fila++, 0);
    }

    auto *marco = new QGroupBox(QStringLiteral("Archivos Adjuntos"), m_panel);
    txtAdjuntos = new QLineEdit(marco);
    txtAdjuntos->setObjectName(QStringLiteral("txtArray3"));
    auto *elegir = new QPushButton(QStringLiteral("..."), marco);
    elegir->setObjectName(QStringLiteral("butArray2"));
    chkBaseDatos = new QCheckBox(QStringLiteral("Configuración a la &base de datos"), marco);
    chkBaseDatos->setObjectName(QStringLiteral("chkArray1"));
    chkLog = new QCheckBox(QStringLiteral("&Log de errores"), marco);
    chkLog->setObjectName(QStringLiteral("chkArray2"));
    auto *marcoLayout = new QGridLayout(marco);
    marcoLayout->addWidget(txtAdjuntos, 0, 0);
    marcoLayout->addWidget(elegir, 0, 1);
    marcoLayout->addWidget(chkBaseDatos, 1, 0);
    marcoLayout->addWidget(chkLog, 2, 0);
    rejilla->addWidget(marco, 6, 0);
    chkOutlook = new QCheckBox(QStringLiteral("&Mostrar el cuadro de diálogo de Outlook"), m_panel);
    chkOutlook->setObjectName(QStringLiteral("chkArray0"));
    rejilla->addWidget(chkOutlook, 7, 0);

    butEnviar = new QPushButton(QStringLiteral("&Enviar Mail"), this);
    butEnviar->setObjectName(QStringLiteral("butArray0"));
    butCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    butCancelar->setObjectName(QStringLiteral("butArray1"));
    auto *botones = FilaALaDerecha({butEnviar, butCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(botones);
    resize(560, 520);

    RutinasGenerales::InicializoFormulario(this);
    CargoEmail();
    connect(elegir, &QPushButton::clicked, this, [this] { ChooseAttachment(); });
    connect(butEnviar, &QPushButton::clicked, this, [this] { EnvioMail(); });
    connect(butCancelar, &QPushButton::clicked, this, &QWidget::close);
}

void FRMMailMain::CargoEmail()
{
    COMEmail->clear();
    for (int i = 0; i < kRecordados; ++i) {
        const QString d = Registry::LeoRegistro(seccion(), nombreValor(i)).trimmed();
        if (!d.isEmpty())
            COMEmail->addItem(d);
    }
    COMEmail->setCurrentIndex(-1);
    COMEmail->setEditText({});
}

void FRMMailMain::ChooseAttachment()
{
    const std::optional<QString> archivo = Dialogos::ElijoArchivo(
        {QStringLiteral("Seleccione el Archivo"),
         DirectorioEmpresaActual,
         {},
         QStringLiteral("Archivos de textos (*.txt);;Todos los archivos (*)")});
    if (!archivo)
        return;
    txtAdjuntos->setText(*archivo);
    RutinasGenerales::PasoSiguienteControl(this);
}

void FRMMailMain::EnvioMail()
{
    QString mensaje;
    qint32 resultado = 0;
    {
        const Sistema::RelojDeArena reloj;
        m_panel->setEnabled(false);
        butEnviar->setEnabled(false);
        butCancelar->setFocus();
        if (COMEmail->currentText().trimmed().isEmpty())
            chkOutlook->setChecked(true);
        // The box holds the file chosen with "...", or the user's own list joined by ";".
        const QString texto = txtAdjuntos->text().trimmed();
        QStringList adjuntos;
        if (QFileInfo(texto).isFile())
            adjuntos << texto;
        else
            for (const QString &a : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!a.trimmed().isEmpty())
                    adjuntos << a.trimmed();
        const auto agrego = [&adjuntos](const QString &ruta) {
            if (!ruta.isEmpty() && QFileInfo::exists(ruta))
                adjuntos << ruta;
        };
        // The base ini goes without its database passwords.
        QTemporaryDir copia;
        const QString baseIni = DirectorioEmpresaActual + ConstantesInicio::ArchivoBaseIni;
        if (chkBaseDatos->isChecked() && QFileInfo::exists(baseIni))
            agrego(RutinasBaseDatos::CopioBaseIniSinClaves(baseIni, copia.path()));
        if (chkLog->isChecked())
            agrego(DirectorioEmpresaActual + ConstantesInicio::ArchivoLog);
        resultado =
            FRMMailMAPI::Send(COMEmail->currentText(), txtAsunto->text(), txtTexto->toPlainText(),
                              chkOutlook->isChecked(), mensaje, adjuntos);
        if (resultado == 0)
            GraboEmail();
        m_panel->setEnabled(true);
        butEnviar->setEnabled(true);
    }
    if (!chkOutlook->isChecked())
        Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion, QStringLiteral("E-Mail"));
}

void FRMMailMain::GraboEmail()
{
    QStringList recordados;
    // The addresses of this mail first: the oldest ones drop off the end.
    for (const QString &d : COMEmail->currentText().trimmed().split(QLatin1Char(';')))
        if (!d.trimmed().isEmpty() && !recordados.contains(d.trimmed()))
            recordados << d.trimmed();
    for (int i = 0; i < COMEmail->count(); ++i) {
        const QString d = COMEmail->itemText(i).trimmed();
        if (!d.isEmpty() && !recordados.contains(d))
            recordados << d;
    }
    for (int i = 0; i < kRecordados; ++i) {
        if (i < recordados.size())
            Registry::GraboRegistro(seccion(), nombreValor(i), recordados[i]);
        else
            Registry::BorroValorRegistro(seccion(), nombreValor(i));
    }
    const QString texto = COMEmail->currentText();
    COMEmail->clear();
    COMEmail->addItems(recordados.mid(0, kRecordados));
    COMEmail->setEditText(texto);
}

void FRMMailMain::keyPressEvent(QKeyEvent *evento)
{
    if (RutinasGenerales::EsEnter(evento) && !txtTexto->hasFocus()) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}
