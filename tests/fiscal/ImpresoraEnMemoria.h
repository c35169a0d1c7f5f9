#pragma once

#include "EnlaceFiscal.h"
#include "PuertoFiscal.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A fiscal printer inside the test: it takes the framed packets the links write, keeps them,
// and answers each at once as the family it plays, with what the test told it. The links reach
// it through the port maker, so the driver runs whole, framing and all, without a line.
class ImpresoraEnMemoria final
{
public:
    struct Paquete
    {
        int secuencia = 0;
        int comando = 0;
        QStringList campos; // split at FS, the empty mark read as ""
        QByteArray bytes;
        // The command and its fields as one line: printable commands as themselves, others as
        // "<93>"; fields after "|", the empty mark as "<7F>".
        QString legible() const;
    };

    ImpresoraEnMemoria();
    ~ImpresoraEnMemoria();

    // "epson" answers status words and fields; "biblioteca" the answer text by position.
    bool biblioteca = false;
    // Status words of every answer, unless a command has its own below.
    QString estadoImpresora = QStringLiteral("0000");
    QString estadoFiscal = QStringLiteral("0000");
    // The fields after the status words that a framed command answers, by command.
    QMap<int, QStringList> campos;
    // The text after the status words that a library packet answers, by command.
    QMap<int, QString> textos;
    // The status words of one command's answers.
    QMap<int, QString> estadosFiscales;
    QMap<int, QString> estadosImpresora;

    // Changes what the line hands back (a fault of the line or the printer).
    std::function<QByteArray(const QByteArray &)> altero;

    QList<Paquete> recibidos;
    int aperturas = 0;
    bool puertoAbierto = false;
    bool abrible = true;

    // Every packet received, as `legible()` writes it.
    QStringList legibles() const;

    // What the line hands back for the last packet.
    QByteArray respuestaPara(const QByteArray &paquete);
    QByteArray pendiente;
};
