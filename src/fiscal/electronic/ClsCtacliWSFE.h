#pragma once

#include <QDate>
#include <QString>

#include <vector>

// The request through which a document window hands one voucher to the tax authority's
// electronic-invoice services and takes the authorisation back. Values are kept as given; the
// getters of the texts that travel inside a message (the customer's name, address, terms and
// observations, the items' codes and descriptions) answer them escaped for XML, as the callers
// have always read them, while the messages are written from the values as given, so that each
// value is escaped exactly once, by the XML writer.
class ClsCtacliWSFE final
{
public:
    static constexpr int kUltimoItem = 500;

    ClsCtacliWSFE() { Limpiar(); }

    void Limpiar();
    static QString CorregirCaracteres(const QString &texto);

    QString FISCAL;
    QString CLIENTE;
    QString CODIGO;
    QString Letra;
    QString NroReal;
    QDate FECEMISION;
    QDate FECVENC;
    double TOTALML = 0;
    double GRAVT1ML = 0;
    double NOGRAVT1ML = 0;
    double IVAT1ML = 0;
    double IVANOIT1ML = 0;
    QString Cuit;
    QString NROREALCLI;
    QString IMPUESTO;
    QString IMPUESTOAFIP;
    QString Cai;
    QDate VTOCAI;
    QString CodigoAFIP;
    QString FORMALIQ;
    QString Motivo;
    QString Resultado;
    QString Reproceso;
    QString CodigoCUIT;
    double PERCIVAML = 0;
    QString IDTRIBUTARIA1;
    QString IDTRIBUTARIA2;
    QString INCOTERMS;
    QString MONEDAEXPORTACION;
    QString IDIOMACOMP;
    QString TIPOEXPORTACION;
    QString CODPAIS;
    QString PAISENT;
    QString DESPACHO;
    QString Concepto;
    double Cotizacion = 0;
    QString APLICADO;
    QString CODAPLICADO;

    // The escaped texts: the getters answer the value escaped, the setters keep it as given.
    QString Comentario() const { return CorregirCaracteres(m_comentario); }
    void setComentario(const QString &v) { m_comentario = v; }
    QString CONDVENTA() const { return CorregirCaracteres(m_condVenta); }
    void setCONDVENTA(const QString &v) { m_condVenta = v; }
    QString RazonSocial() const { return CorregirCaracteres(m_razonSocial); }
    void setRazonSocial(const QString &v) { m_razonSocial = v; }
    QString DOMICILIO() const { return CorregirCaracteres(m_domicilio); }
    void setDOMICILIO(const QString &v) { m_domicilio = v; }

    // The same values as given, for the message writer.
    const QString &ComentarioTexto() const { return m_comentario; }
    const QString &CondVentaTexto() const { return m_condVenta; }
    const QString &RazonSocialTexto() const { return m_razonSocial; }
    const QString &DomicilioTexto() const { return m_domicilio; }

    // Items 0 to ITCount(); an index outside them is the caller's fault: the getters answer an
    // empty value and the setters ignore it.
    QString ITCODIGO(int i) const;
    void setITCODIGO(int i, const QString &v);
    QString ITDESCRIPCION(int i) const;
    void setITDESCRIPCION(int i, const QString &v);
    QString ITPRESENTACION(int i) const;
    void setITPRESENTACION(int i, const QString &v);
    double ITPRECIO(int i) const;
    void setITPRECIO(int i, double v);
    double ITCANTIDAD(int i) const;
    void setITCANTIDAD(int i, double v);
    double ITIMPORTE(int i) const;
    void setITIMPORTE(int i, double v);
    int ITCount() const { return kUltimoItem; }

    struct Item
    {
        QString codigo;
        QString descripcion;
        QString presentacion;
        double precio = 0;
        double cantidad = 0;
        double importe = 0;
        // A slot is sent when it names something or carries an amount.
        bool usado() const { return !codigo.isEmpty() || !descripcion.isEmpty() || importe != 0; }
    };
    // The item as given (texts unescaped), for the message writer.
    const Item &ItemTexto(int i) const;

private:
    Item *item(int i);

    QString m_comentario;
    QString m_condVenta;
    QString m_razonSocial;
    QString m_domicilio;
    std::vector<Item> m_items;
};
