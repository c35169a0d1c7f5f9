#include "FRMMailMAPI.h"

#include "EnvioMailMAPI.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

FRMMailMAPI::FRMMailMAPI(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMMailMAPI"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *etiqueta = new QLabel(QStringLiteral("Enviando E-Mail ......."), this);
    QFont negrita = etiqueta->font();
    negrita.setBold(true);
    etiqueta->setFont(negrita);
    (new QVBoxLayout(this))->addWidget(etiqueta);
    RutinasGenerales::InicializoFormulario(this);
}

qint32 FRMMailMAPI::Send(const QString &ListName, const QString &Subject, const QString &Body,
                         bool ShowOutlook, QString &MsgError, const QStringList &Attachment)
{
    FRMMailMAPI ventana(QApplication::activeWindow());
    ventana.show();
    Sistema::DejoProcesarEventos();
    const qint32 resultado =
        RutinasGenerales::EnvioMailMAPI(ListName, Subject, Body, ShowOutlook, MsgError, Attachment);
    Sistema::DejoProcesarEventos();
    return resultado;
}
