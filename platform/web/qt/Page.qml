// The browser item behind a WebPage. It forwards to `host`, which decides.
import QtQuick
import QtWebEngine

WebEngineView {
    required property QtObject host
    // Marks the console lines that come from `relay`; no page can read it.
    required property string token
    required property string webSchemes

    // Runs in the top frame before the page's own scripts, in a world that they can't reach.
    // Left to the engine, a call would abort a page that is still loading, lose its letter case
    // and be limited in length; so it is cancelled here and passed on as text.
    readonly property string relay: `{
        const prefix = '${token} ' + location.href.replaceAll(' ', '%20');
        console.debug(prefix);
        window.navigation?.addEventListener('navigate', event => {
            const url = event.destination.url;
            if (/^(${webSchemes}):/.test(url)) return;
            event.preventDefault();
            console.debug(prefix + ' ' + url);
        });
    }`

    function open(address) { url = address }
    function run(script, id) { runJavaScript(script, value => host.ran(id, value ?? "")) }

    anchors.fill: parent
    backgroundColor: "white"
    settings.autoLoadIconsForPage: false
    settings.errorPageEnabled: false
    settings.localContentCanAccessFileUrls: true
    settings.localContentCanAccessRemoteUrls: true
    settings.playbackRequiresUserGesture: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    Component.onCompleted: userScripts.collection = [{
        sourceCode: relay,
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.ApplicationWorld
    }]

    onJavaScriptConsoleMessage: (level, message) => {
        if (message.startsWith(token))
            host.heard(message)
    }
    // What is accepted and has no handler would be given to the desktop to open.
    onNavigationRequested: request => {
        const scheme = request.url.toString().split(":", 1)[0]
        if (!/^(https?|file|data|blob|about)$/.test(scheme) && !host.handles(scheme))
            request.reject()
    }
    onLoadingChanged: load => host.loadChanged(load)
    onLoadProgressChanged: host.progressed(loadProgress)
    onRenderProcessTerminated: host.crashed()
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
}
